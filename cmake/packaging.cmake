# The game on the desktop: its icon, the launcher, the metainfo, the manual page, the install rules and the .deb.

include(GNUInstallDirs)

set(velmirath_icon_name velmirath)
set(velmirath_icon_sizes 16 24 32 48 64 128 256 512)  # the hicolor theme's usual application sizes
set(velmirath_icon_files "")
foreach(size_px IN LISTS velmirath_icon_sizes)
  set(icon_dir ${CMAKE_BINARY_DIR}/icons/${size_px}x${size_px}/apps)
  set(icon_file ${icon_dir}/${velmirath_icon_name}.png)
  add_custom_command(
    OUTPUT ${icon_file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
    COMMAND make-icon png ${size_px} ${icon_file}
    DEPENDS make-icon
    COMMENT "Drawing the ${size_px}x${size_px} icon")
  list(APPEND velmirath_icon_files ${icon_file})
  install(FILES ${icon_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size_px}x${size_px}/apps)
endforeach()

# The version and the releases, from CMakeLists.txt's project() and NEWS.md: the manual page's heading, the
# metainfo's release entries and the Debian changelog are written into the build folder.
include(cmake/news.cmake)
set(velmirath_component_id io.velmirath.velmirath)  # AppStream's id, in lower case as AppStream asks
set(metainfo ${CMAKE_BINARY_DIR}/${velmirath_component_id}.metainfo.xml)
configure_file(packaging/${velmirath_component_id}.metainfo.xml.in ${metainfo} @ONLY)
configure_file(packaging/velmirath.6.in ${CMAKE_BINARY_DIR}/velmirath.6 @ONLY)
configure_file(packaging/velmirath-text.6.in ${CMAKE_BINARY_DIR}/velmirath-text.6 @ONLY)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/changelog CONTENT "@velmirath_debian_changelog@" @ONLY)

# The manual page and the changelog are installed compressed, as Debian's policy asks; -n keeps the archive free
# of a time stamp.
set(man_pages ${CMAKE_BINARY_DIR}/velmirath.6.gz ${CMAKE_BINARY_DIR}/velmirath-text.6.gz)
set(changelog ${CMAKE_BINARY_DIR}/changelog.gz)
foreach(name velmirath.6 velmirath-text.6 changelog)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/${name}.gz
    COMMAND gzip -9 -n -c ${CMAKE_BINARY_DIR}/${name} > ${CMAKE_BINARY_DIR}/${name}.gz
    DEPENDS ${CMAKE_BINARY_DIR}/${name}
    COMMENT "Compressing ${name}")
endforeach()

add_custom_target(velmirath-desktop-files ALL DEPENDS ${velmirath_icon_files} ${man_pages} ${changelog})

# The launcher is named after the AppStream component id.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/velmirath)

# Debian keeps games in a folder of their own, /usr/games, which is on every user's path but root's.
set(VELMIRATH_INSTALL_GAMESDIR games CACHE STRING "Where the game is installed, relative to the prefix")
install(TARGETS velmirath velmirath-text RUNTIME DESTINATION ${VELMIRATH_INSTALL_GAMESDIR})
# The launcher names the program by its installed path, since root's PATH and a desktop session's may lack
# /usr/games; the prefix is the one of the install (the package's /usr under CPack), known only then.
set(launcher_file ${CMAKE_INSTALL_DATADIR}/applications/${velmirath_component_id}.desktop)
install(CODE "
  file(READ \"${CMAKE_SOURCE_DIR}/packaging/${velmirath_component_id}.desktop\" launcher)
  string(REPLACE \"\\nExec=velmirath\\n\"
         \"\\nExec=\${CMAKE_INSTALL_PREFIX}/${VELMIRATH_INSTALL_GAMESDIR}/velmirath\\n\" launcher \"\${launcher}\")
  set(installed \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${launcher_file}\")
  message(STATUS \"Installing: \${installed}\")
  file(WRITE \"\${installed}\" \"\${launcher}\")
")
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/copyright ${changelog} DESTINATION ${doc_dir})
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME velmirath)

# The Debian package: cmake --build BUILD --target package, or cpack in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmirath)
set(CPACK_PACKAGE_VENDOR "The Velmirath developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small graphical adventure in the style of the early PC era")
set(CPACK_PACKAGE_DESCRIPTION
    "Walk between line-drawn location screens in four worlds by typing menu
numbers. Everything is built in: a sixteen-colour display shown sharp at any
window size, a line editor for numbers, timed waits and one tune on a
square-wave speaker. velmirath-text plays the same game in a text terminal,
for a screen reader or a braille display.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Every folder and control file as Debian's tools make them, whatever the builder's umask.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/strip-notes.cmake
                            ${CMAKE_SOURCE_DIR}/packaging/fix-permissions.cmake)
set(CPACK_VELMIRATH_PROGRAMS ${VELMIRATH_INSTALL_GAMESDIR}/velmirath)  # for strip-notes.cmake, under the prefix
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # velmirath_0.1.0_amd64.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Velmirath developers <developers@velmirath.io>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps reads the libraries the program links against, SDL2 among them, and names their packages with
# the versions the build needs; without it the package names Debian 12's runtimes of them itself (SDL2, and
# libspeechd and libdbus for the voice).
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libsdl2-2.0-0 (>= 2.26), libx11-6, libspeechd2 (>= 0.11), libdbus-1-3, libstdc++6 (>= 12), libc6 (>= 2.36)")
endif()
include(CPack)

if(BUILD_TESTING)
  # The icon tests read the theme's PNGs back from this build and compare the window's icon with its size.
  string(REPLACE ";" "," icon_sizes_list "${velmirath_icon_sizes}")
  target_compile_definitions(velmirath-tests PRIVATE
    VELMIRATH_ICON_DIR="${CMAKE_BINARY_DIR}/icons"
    VELMIRATH_ICON_SIZES=${icon_sizes_list}
    VELMIRATH_WINDOW_ICON_PX=${velmirath_window_icon_px})
  target_link_libraries(velmirath-tests PRIVATE PNG::PNG)
  add_dependencies(velmirath-tests velmirath-desktop-files)

  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(APPSTREAMCLI appstreamcli)
  if(NOT DESKTOP_FILE_VALIDATE OR NOT APPSTREAMCLI)
    message(WARNING "desktop-file-validate or appstreamcli is missing: scripts/install-dependencies.sh installs them")
  endif()
  add_test(NAME LauncherPassesDesktopFileValidate
           COMMAND desktop-file-validate ${CMAKE_SOURCE_DIR}/packaging/${velmirath_component_id}.desktop)
  add_test(NAME MetainfoPassesAppstreamValidate
           COMMAND appstreamcli validate --no-net ${metainfo})
  add_test(NAME DebianPackageHoldsTheGameAndPassesLintian
           COMMAND bash ${CMAKE_SOURCE_DIR}/packaging/check-package.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(DebianPackageHoldsTheGameAndPassesLintian PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)
  # Building the package takes the fast loop's whole time again: it runs with the end-to-end checks.
  set_tests_properties(DebianPackageHoldsTheGameAndPassesLintian PROPERTIES LABELS e2e)
  # The built programs carry the hardening of cmake/hardening.cmake.
  add_test(NAME ProgramsAreBuiltHardened
           COMMAND bash ${CMAKE_SOURCE_DIR}/packaging/check-hardening.sh
                   $<IF:${velmirath_fortified},--fortified,--not-fortified>
                   $<TARGET_FILE:velmirath> $<TARGET_FILE:velmirath-replay> $<TARGET_FILE:velmirath-text>)
  set_tests_properties(ProgramsAreBuiltHardened PROPERTIES SKIP_RETURN_CODE 77)
endif()
