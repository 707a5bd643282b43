# The hardened code generation, sanitizer builds, the libFuzzer targets and the compile database for the static
# checks.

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

# The hardening Debian builds its own packages with: a stack protector in every function with a local array or
# a local whose address is taken, format strings checked, position-independent executables, and the relocations
# all resolved at start-up and then made read-only. Fortified C library calls (their _chk forms) need the
# optimiser to know the object sizes, and the sanitizers must see the plain calls to intercept them, so they are
# left to optimised builds without sanitizers. The browser build is WebAssembly, which none of this concerns.
# RELRO and position-independent executables are ELF's: a Windows program gets its counterparts from the linker's
# flags, an image that Windows loads at a random address anywhere in the 64-bit space and whose data never runs.
if(NOT EMSCRIPTEN)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  if(WIN32)
    # MinGW-w64's C library has no stack protector of its own: the flag at the link brings GCC's libssp, which the
    # fortified calls need too.
    add_link_options(-fstack-protector-strong LINKER:--dynamicbase LINKER:--high-entropy-va LINKER:--nxcompat)
  else()
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
  endif()
  if(velmirath_sanitize_flags)
    set(velmirath_fortified 0)
  else()
    set(velmirath_fortified $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
    # Undefined first, as a compiler that defines it of its own would warn of the new value.
    add_compile_options($<${velmirath_fortified}:-U_FORTIFY_SOURCE> $<${velmirath_fortified}:-D_FORTIFY_SOURCE=2>)
  endif()
endif()
