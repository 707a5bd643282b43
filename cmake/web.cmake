# The web page build, configured with emcmake: the game, the browser host and the page, nothing else.
#
#   emcmake cmake -S . -B build/web && cmake --build build/web
#
# The page lands in build/web/page: index.html, its script and style, velmirath.js and velmirath.wasm.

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

# The page's own files beside the module; Emscripten's HTML shell is not used.
file(GLOB page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
foreach(page_file ${page_files})
  get_filename_component(page_file_name ${page_file} NAME)
  configure_file(${page_file} ${page_dir}/${page_file_name} COPYONLY)
endforeach()
