# The game: everything above the host layer, with the console fonts converted into it at build time,
# so the program reads no font file when it runs. The including file sets font_converter: the
# build machine's psf-to-cpp, as a target or as the path of a file that a custom command builds.

set(VELMIRATH_FONT_DIR /usr/share/consolefonts CACHE PATH "Where the PSF console fonts are")
set(font_source ${CMAKE_BINARY_DIR}/generated/font_glyphs.cpp)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/generated)
add_custom_command(
  OUTPUT ${font_source}
  COMMAND ${font_converter} ${VELMIRATH_FONT_DIR}/Uni2-VGA8.psf.gz ${VELMIRATH_FONT_DIR}/Uni2-VGA14.psf.gz ${font_source}
  DEPENDS ${font_converter} ${VELMIRATH_FONT_DIR}/Uni2-VGA8.psf.gz ${VELMIRATH_FONT_DIR}/Uni2-VGA14.psf.gz
  COMMENT "Converting the console fonts")

file(GLOB game_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/console/*.cpp ${CMAKE_SOURCE_DIR}/src/screens/*.cpp ${CMAKE_SOURCE_DIR}/src/art/*.cpp
  ${CMAKE_SOURCE_DIR}/src/art/pictures/*.cpp ${CMAKE_SOURCE_DIR}/src/home/*.cpp ${CMAKE_SOURCE_DIR}/src/worlds/*.cpp
  ${CMAKE_SOURCE_DIR}/src/ending/*.cpp)
add_library(velmirath-game STATIC ${game_sources} ${font_source})
target_include_directories(velmirath-game PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(velmirath-game PRIVATE velmirath-warnings)
