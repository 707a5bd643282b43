# Run by CPack on the files it is about to package: takes the compilers' notes (.comment, .note) out of the
# program, which CPack's strip leaves in, as Debian's own packaging tools do.
find_program(OBJCOPY NAMES objcopy REQUIRED)
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/games/*")
if(NOT programs)
  message(FATAL_ERROR "no program to package under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
  execute_process(COMMAND ${OBJCOPY} --remove-section=.comment --remove-section=.note ${program}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
