# Run by CPack on the files it is about to package: takes the compilers' notes (.comment, .note) out of the
# programs, which CPack's strip leaves in, as Debian's own packaging tools do.
find_program(OBJCOPY NAMES objcopy REQUIRED)
foreach(program IN LISTS CPACK_VELMIRATH_PROGRAMS)
  set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${program}")
  if(NOT EXISTS "${staged}")
    message(FATAL_ERROR "${program} is not among the files to package (${staged})")
  endif()
  execute_process(COMMAND ${OBJCOPY} --remove-section=.comment --remove-section=.note "${staged}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
