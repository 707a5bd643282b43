# The web page build, configured with emcmake: the game, the browser host and the page, nothing else.
#
#   emcmake cmake -S . -B build/web && cmake --build build/web
#
# The page lands in build/web/page: index.html, its script and style, velmirath.js and velmirath.wasm, the web app
# manifest with its icons, the service worker, and velmirath.html, the whole page in one file. The icons are drawn
# by the desktop's own make-icon, built for the build machine: VELMIRATH_MAKE_ICON names it (scripts/build-web.sh
# builds it in a native build folder of its own and passes it here).

# The console fonts are converted by a tool that runs on the build machine, so it is built with the machine's
# own compiler rather than Emscripten's.
set(VELMIRATH_NATIVE_CXX c++ CACHE STRING "The build machine's C++ compiler, for the font converter")
set(font_converter ${CMAKE_BINARY_DIR}/native/psf-to-cpp)
add_custom_command(
  OUTPUT ${font_converter}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/native
  COMMAND ${VELMIRATH_NATIVE_CXX} -std=c++20 -O1 ${CMAKE_SOURCE_DIR}/tools/psf_to_cpp.cpp -lz -o ${font_converter}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/psf_to_cpp.cpp
  COMMENT "Building the font converter for the build machine")
add_custom_target(native-font-converter DEPENDS ${font_converter})

# The host ends a game by unwinding to the page's entry, so everything is built with exceptions.
add_compile_options(-fexceptions)

add_subdirectory(${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/src)

set(page_dir ${CMAKE_BINARY_DIR}/page)
add_executable(velmirath-web src/programs/velmirath_web.cpp)
target_link_libraries(velmirath-web PRIVATE velmirath-game velmirath-web-host velmirath-warnings)
set_target_properties(velmirath-web PROPERTIES OUTPUT_NAME velmirath SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${page_dir})
target_link_options(velmirath-web PRIVATE
  -fexceptions
  # The game's loop blocks; Asyncify lets each wait hand the browser its thread and resume where it stood.
  -sASYNCIFY
  -sASYNCIFY_STACK_SIZE=65536  # the saved frames of the deepest wait, with room to spare
  -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_velmirath_play,_velmirath_render_audio
  -sINITIAL_MEMORY=16777216  # 16 MiB, never grown: the page's views of the frame and the sound stay valid
  -sFILESYSTEM=0
  $<$<CONFIG:Debug>:-sASSERTIONS=1>)

# The page's own files beside the module; Emscripten's HTML shell is not used. The service worker is written by
# the assembly below, with the list of the files it keeps.
file(GLOB page_files LIST_DIRECTORIES false CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/web/*.html ${CMAKE_SOURCE_DIR}/web/*.css ${CMAKE_SOURCE_DIR}/web/*.js
  ${CMAKE_SOURCE_DIR}/web/*.webmanifest)
list(REMOVE_ITEM page_files ${CMAKE_SOURCE_DIR}/web/sw.js)
set(page_copies "")
foreach(page_file ${page_files})
  get_filename_component(page_file_name ${page_file} NAME)
  if(page_file_name STREQUAL "index.html")
    configure_file(${page_file} ${page_dir}/${page_file_name} @ONLY)  # the version it shows
  else()
    configure_file(${page_file} ${page_dir}/${page_file_name} COPYONLY)
  endif()
  list(APPEND page_copies ${page_dir}/${page_file_name})
endforeach()

# Every icon the manifest names, drawn at its size by the game's own code, as the desktop's icons are.
set(VELMIRATH_MAKE_ICON "" CACHE FILEPATH "The build machine's make-icon (from a native build), for the page's icons")
if(NOT EXISTS "${VELMIRATH_MAKE_ICON}")
  message(FATAL_ERROR "The page's icons need the native make-icon: configure with -DVELMIRATH_MAKE_ICON=PATH "
                      "(scripts/build-web.sh builds it and passes it)")
endif()
file(READ ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest manifest)
string(JSON icon_count LENGTH "${manifest}" icons)
math(EXPR last_icon "${icon_count} - 1")
set(page_icons "")
foreach(index RANGE ${last_icon})
  string(JSON icon_src GET "${manifest}" icons ${index} src)
  string(JSON icon_sizes GET "${manifest}" icons ${index} sizes)
  if(NOT icon_sizes MATCHES "^([0-9]+)x([0-9]+)$" OR NOT CMAKE_MATCH_1 EQUAL CMAKE_MATCH_2)
    message(FATAL_ERROR "manifest.webmanifest: the icon ${icon_src} is not one square size (${icon_sizes})")
  endif()
  get_filename_component(icon_dir ${page_dir}/${icon_src} DIRECTORY)
  add_custom_command(
    OUTPUT ${page_dir}/${icon_src}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
    COMMAND ${VELMIRATH_MAKE_ICON} png ${CMAKE_MATCH_1} ${page_dir}/${icon_src}
    DEPENDS ${VELMIRATH_MAKE_ICON} ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest
    COMMENT "Drawing the page's ${icon_sizes} icon")
  list(APPEND page_icons ${page_dir}/${icon_src})
endforeach()

# The service worker, whose cache is named for the release and for every file it keeps, and the page in one file.
find_program(VELMIRATH_NODE NAMES node nodejs REQUIRED NO_CMAKE_FIND_ROOT_PATH)
add_custom_command(
  OUTPUT ${page_dir}/sw.js ${page_dir}/velmirath.html
  COMMAND ${VELMIRATH_NODE} ${CMAKE_SOURCE_DIR}/web/tools/assemble.mjs ${CMAKE_SOURCE_DIR}/web ${page_dir}
          ${PROJECT_VERSION}
  DEPENDS velmirath-web $<TARGET_FILE:velmirath-web> ${page_copies} ${page_icons}
          ${CMAKE_SOURCE_DIR}/web/sw.js ${CMAKE_SOURCE_DIR}/web/tools/assemble.mjs
  COMMENT "Assembling the page's service worker and the page in one file")
add_custom_target(velmirath-page ALL DEPENDS ${page_dir}/sw.js ${page_dir}/velmirath.html)
