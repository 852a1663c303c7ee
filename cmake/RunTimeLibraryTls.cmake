# GCC 12's leak checker records a run-time loaded library's thread-local block at the first
# __tls_get_addr. When the block starts 16 bytes into a page it reads the 16 bytes in front
# as a glibc block header; on the address sanitizer's heap those are the chunk's own header,
# so the checker keeps a garbage range and its scan at exit crashes ("Tracer caught signal
# 11") whenever the heap happens to place the block there. A program that links such a
# library loads it at start-up instead, which puts its thread-locals in the static TLS
# block: the checker scans that block whole, with nothing to guess. Sanitizer builds do so
# for every library the game opens at run time.

# qm_link_at_start(target library...): programs linking `target` load each library (a name
# for -l, or -l:file) at start-up even though nothing in them calls it.
function(qm_link_at_start target)
  foreach(library ${ARGN})
    target_link_options(${target} INTERFACE
                        "LINKER:--push-state,--no-as-needed,-l${library},--pop-state")
  endforeach()
endfunction()

# Mesa's software driver is opened by the OpenGL loader and brings LLVM, whose
# thread-locals take the faulty path.
function(qm_load_driver_tls_at_start target)
  find_library(QM_MESA_SOFTWARE_DRIVER swrast_dri.so PATH_SUFFIXES dri)
  if(NOT QM_MESA_SOFTWARE_DRIVER OR NOT CMAKE_READELF)
    message(STATUS "${target}: no Mesa software driver found, its libraries load at run time")
    return()
  endif()
  execute_process(COMMAND ${CMAKE_READELF} -d ${QM_MESA_SOFTWARE_DRIVER}
                  OUTPUT_VARIABLE dynamic_section COMMAND_ERROR_IS_FATAL ANY)
  if(NOT dynamic_section MATCHES "\\[(libLLVM[^]]*)\\]")
    return()
  endif()
  qm_link_at_start(${target} ":${CMAKE_MATCH_1}")
endfunction()
