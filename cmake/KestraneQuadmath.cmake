# kestrane_quadmath_header(<target>): lets <target> include <quadmath.h>.
#
# libquadmath's header stands in GCC's own include folder, which GCC searches
# and clang (the compiler of the fuzz targets) does not. A compiler that does
# not find it is given a folder in the build holding that one header, copied
# from beside the libquadmath the compiler links (or from GCC's folder), never
# GCC's whole include folder, whose intrinsics headers are GCC's alone.
include(CheckIncludeFileCXX)

function(kestrane_quadmath_header target)
  check_include_file_cxx(quadmath.h KESTRANE_COMPILER_FINDS_QUADMATH_H)
  if(KESTRANE_COMPILER_FINDS_QUADMATH_H)
    return()
  endif()
  set(hints)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libquadmath.so
                  OUTPUT_VARIABLE library OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(IS_ABSOLUTE "${library}")
    get_filename_component(folder "${library}" DIRECTORY)
    list(APPEND hints "${folder}/include")
  endif()
  find_program(KESTRANE_GCC gcc)
  if(KESTRANE_GCC)
    execute_process(COMMAND ${KESTRANE_GCC} -print-file-name=include
                    OUTPUT_VARIABLE gccInclude OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    list(APPEND hints "${gccInclude}")
  endif()
  find_file(KESTRANE_QUADMATH_H quadmath.h HINTS ${hints} NO_DEFAULT_PATH)
  if(NOT KESTRANE_QUADMATH_H)
    message(FATAL_ERROR "quadmath.h was not found (looked in: ${hints}); "
                        "install GCC's libquadmath (package g++)")
  endif()
  set(folder ${KESTRANE_BINARY_DIR}/quadmath/include)
  configure_file(${KESTRANE_QUADMATH_H} ${folder}/quadmath.h COPYONLY)
  target_include_directories(${target} SYSTEM PRIVATE ${folder})
endfunction()
