# Builds that give the same bytes wherever and whenever they are made: the compilers write no path of the source or
# the build folder into the programs (debug information, __FILE__ in assertions), so two builds of one commit in
# different folders make the same programs. The time stamps come from SOURCE_DATE_EPOCH (scripts/release.sh sets
# it to the commit's time), which the compilers and CPack read themselves.
option(VELMIRATH_REPRODUCIBLE "Map the source and build folders out of the programs" ON)
if(VELMIRATH_REPRODUCIBLE)
  # The build folder last: it may lie inside the source folder, and of the maps that fit a path the compilers take
  # the last one given.
  add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)
endif()
