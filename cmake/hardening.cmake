# Sanitizer builds, the libFuzzer targets and the compile database for the static checks.

# The static checks read the compile commands of a build.
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# A comma-separated list for -fsanitize=, such as address,undefined; empty for none.
set(VELMIRATH_SANITIZERS "" CACHE STRING "Sanitizers to build every target with, e.g. address,undefined")
option(VELMIRATH_FUZZ "Build the libFuzzer targets (clang only)" OFF)

set(velmirath_sanitize_flags "")
if(VELMIRATH_SANITIZERS)
  # Every finding stops the run, so that a test or a fuzz run cannot pass over one.
  list(APPEND velmirath_sanitize_flags -fsanitize=${VELMIRATH_SANITIZERS} -fno-sanitize-recover=all
       -fno-omit-frame-pointer)
endif()
if(VELMIRATH_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VELMIRATH_FUZZ needs clang; configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage for the fuzzer in all the game's code; the fuzz targets alone link the fuzzer's main.
  list(APPEND velmirath_sanitize_flags -fsanitize=fuzzer-no-link)
endif()
if(velmirath_sanitize_flags)
  add_compile_options(${velmirath_sanitize_flags})
  add_link_options(${velmirath_sanitize_flags})
endif()
