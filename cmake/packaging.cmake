# The game on the desktop: its icon, the launcher, the metainfo, the manual page, the install rules and the .deb.

include(GNUInstallDirs)

set(velmirath_icon_name velmirath)
set(velmirath_icon_sizes 16 24 32 48 64 128 256)  # the hicolor theme's usual application sizes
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

# Manual pages are installed compressed, as Debian's policy asks; -n keeps the archive free of a time stamp.
set(man_page ${CMAKE_BINARY_DIR}/velmirath.6.gz)
add_custom_command(
  OUTPUT ${man_page}
  COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/packaging/velmirath.6 > ${man_page}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/velmirath.6
  COMMENT "Compressing the manual page")

add_custom_target(velmirath-desktop-files ALL DEPENDS ${velmirath_icon_files} ${man_page})

install(FILES packaging/velmirath.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/io.velmirath.Velmirath.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmirath)

# The Debian package: cmake --build BUILD --target package, or cpack in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmirath)
set(CPACK_PACKAGE_VENDOR "The Velmirath developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small graphical adventure in the style of the early PC era")
set(CPACK_PACKAGE_DESCRIPTION
    "Walk between line-drawn location screens in four worlds by typing menu
numbers. Everything is built in: a sixteen-colour display shown sharp at any
window size, a line editor for numbers, timed waits and one tune on a
square-wave speaker.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # velmirath_0.1.0_amd64.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Velmirath developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps reads the libraries the program links against, SDL2 among them, and names their packages with
# the versions the build needs; without it the package names Debian 12's SDL2 runtime itself.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0 (>= 2.26), libx11-6, libstdc++6 (>= 12), libc6 (>= 2.36)")
endif()
include(CPack)

if(BUILD_TESTING)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(APPSTREAMCLI appstreamcli)
  if(NOT DESKTOP_FILE_VALIDATE OR NOT APPSTREAMCLI)
    message(WARNING "desktop-file-validate or appstreamcli is missing: scripts/install-dependencies.sh installs them")
  endif()
  add_test(NAME LauncherPassesDesktopFileValidate
           COMMAND desktop-file-validate ${CMAKE_SOURCE_DIR}/packaging/velmirath.desktop)
  add_test(NAME MetainfoPassesAppstreamValidate
           COMMAND appstreamcli validate --no-net ${CMAKE_SOURCE_DIR}/packaging/io.velmirath.Velmirath.metainfo.xml)
  add_test(NAME DebianPackageHoldsTheGameAndItsDesktopFiles
           COMMAND bash ${CMAKE_SOURCE_DIR}/packaging/check-package.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(DebianPackageHoldsTheGameAndItsDesktopFiles PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)
  # Building the package takes the fast loop's whole time again: it runs with the end-to-end checks.
  set_tests_properties(DebianPackageHoldsTheGameAndItsDesktopFiles PROPERTIES LABELS e2e)
endif()
