# The Windows program, cross-built with MinGW-w64 (the `windows` preset; scripts/build-windows.sh does everything):
# the game and the window host as on Linux, velmirath.exe with SDL2.dll beside it and the C++ runtime linked in, its
# icon, version information and manifest in its resource (src/programs/CMakeLists.txt), and what goes into the zip
# (installed by `cmake --install`, packed by scripts/build-windows.sh with scripts/pack-zip.sh).

set(VELMIRATH_SDL2_PREFIX "" CACHE PATH "Where SDL2 built for Windows is installed (scripts/build-windows.sh builds it)")
if(NOT EXISTS "${VELMIRATH_SDL2_PREFIX}/lib/cmake/SDL2/SDL2Config.cmake")
  message(FATAL_ERROR "No SDL2 for Windows in VELMIRATH_SDL2_PREFIX='${VELMIRATH_SDL2_PREFIX}': "
                      "scripts/build-windows.sh builds it from Debian's source package and passes its prefix")
endif()
find_package(SDL2 2.26 CONFIG REQUIRED PATHS ${VELMIRATH_SDL2_PREFIX} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)

# The font converter and the icon maker run on the build machine while the program is built, so they come from a
# native build of this same project (with the build machine's compiler, its zlib and libpng), in a folder of its own.
include(ExternalProject)
cmake_host_system_information(RESULT build_machine_cores QUERY NUMBER_OF_LOGICAL_CORES)
set(VELMIRATH_NATIVE_JOBS ${build_machine_cores} CACHE STRING "Parallel jobs of the build machine's tools' build")
set(native_dir ${CMAKE_BINARY_DIR}/native)
set(font_converter ${native_dir}/psf-to-cpp)
set(icon_maker ${native_dir}/make-icon)
set(VELMIRATH_FONT_DIR /usr/share/consolefonts CACHE PATH "Where the PSF console fonts are")
ExternalProject_Add(velmirath-native-tools
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${native_dir}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVELMIRATH_FONT_DIR=${VELMIRATH_FONT_DIR}
  # Its own jobs: a build command of its own does not share the outer build's.
  BUILD_COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS ${CMAKE_COMMAND} --build ${native_dir}
                --target psf-to-cpp make-icon --parallel ${VELMIRATH_NATIVE_JOBS}
  BUILD_ALWAYS ON  # its own build knows when the tools are up to date
  BUILD_BYPRODUCTS ${font_converter} ${icon_maker}
  INSTALL_COMMAND "")

# The linker leaves the time of the link out of the program's header, so that the same source links to the same
# bytes at any time.
add_link_options(-Wl,--no-insert-timestamp)

# Windows' headers without their rarely used parts, and without the min and max macros that break std::min.
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX)

add_subdirectory(src)
# The libraries and the program that run the tools in their build.
foreach(target velmirath-console velmirath-sdl velmirath)
  add_dependencies(${target} velmirath-native-tools)
endforeach()

# The zip's files: the program, SDL2.dll and the notes, in Windows' line endings.
set(notes_dir ${CMAKE_BINARY_DIR}/notes)
configure_file(packaging/windows/README.txt.in ${notes_dir}/README.txt @ONLY NEWLINE_STYLE WIN32)
configure_file(LICENSE ${notes_dir}/LICENSE @ONLY NEWLINE_STYLE WIN32)
configure_file(COPYING.fonts ${notes_dir}/COPYING.fonts @ONLY NEWLINE_STYLE WIN32)
configure_file(${VELMIRATH_SDL2_PREFIX}/share/licenses/SDL2/LICENSE.txt ${notes_dir}/LICENSE-SDL2.txt @ONLY
               NEWLINE_STYLE WIN32)
install(TARGETS velmirath RUNTIME DESTINATION .)
install(IMPORTED_RUNTIME_ARTIFACTS SDL2::SDL2 RUNTIME DESTINATION .)
install(FILES ${notes_dir}/README.txt ${notes_dir}/LICENSE ${notes_dir}/COPYING.fonts ${notes_dir}/LICENSE-SDL2.txt
        DESTINATION .)

