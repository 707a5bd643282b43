# Run by CPack on the files it is about to package: every folder 755, as Debian's tools make them, whatever the
# builder's umask (the installation makes its folders through the umask, and the archives keep the modes they find).
# The files themselves are installed with fixed modes already.
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(path IN LISTS staged)
  if(IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}")
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                    WORLD_EXECUTE)
  endif()
endforeach()
