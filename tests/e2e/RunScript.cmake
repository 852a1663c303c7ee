# Runs one script of the game binary headless, in English, in a fresh data folder, and
# judges the run.
#   -DSHELTER=binary -DSCRIPT=file -DWORK=folder [-DRUN_ENV=NAME=VALUE;...] [-DFAILS=text;...]
# Without FAILS the run must exit 0; with FAILS it must exit 1 and print every text.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data ${WORK}/captures)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=LC_ALL --unset=LC_MESSAGES LANG=en_US.UTF-8
          TZ=Asia/Seoul SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
          XDG_DATA_HOME=${WORK}/data ${RUN_ENV}
          ${SHELTER} --headless --script ${SCRIPT} --seed 1 --capture-dir ${WORK}/captures
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
message("${output}")
if(NOT FAILS)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the script failed (exit status ${status})")
  endif()
  return()
endif()
if(NOT status EQUAL 1)
  message(FATAL_ERROR "the script was to fail with exit status 1, it ended with ${status}")
endif()
foreach(text IN LISTS FAILS)
  string(FIND "${output}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the run did not print: ${text}")
  endif()
endforeach()
