# Runs one script of the game binary headless, in English, in a fresh data folder, against
# bundles built afresh from assets/Bundles, and judges the run.
#   -DSHELTER=binary -DBUNDLER=bundle builder -DSOURCE=repository -DSCRIPT=file -DWORK=folder
#   [-DRUN_ENV=NAME=VALUE;...] [-DFAILS=text;...]
# A "#! relaunch" line ends one launch of the game and starts the next on the same data
# folder. Every launch but the last must exit 0; without FAILS the last must exit 0 too,
# with FAILS it must exit 1 and print every text.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data ${WORK}/captures)

execute_process(
  COMMAND ${BUNDLER} --source ${SOURCE}/assets/Bundles --out ${WORK}/content --version 1
          --setting ${SOURCE}/assets/Resources/AssetBundleSetting.json
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the bundles could not be built (exit status ${status})")
endif()
file(COPY ${SOURCE}/server/fixtures/content/ DESTINATION ${WORK}/content)

# One script file per launch: its own lines, every earlier line blanked, so the line
# numbers the game reports are those of the script.
file(READ ${SCRIPT} rest)
set(earlier "")
set(launches "")
while(TRUE)
  string(FIND "${rest}" "\n#! relaunch" marker)
  if(marker EQUAL -1)
    set(part "${rest}")
  else()
    math(EXPR cut "${marker} + 1")
    string(SUBSTRING "${rest}" 0 ${cut} part)
  endif()
  string(REGEX REPLACE "[^\n]" "" blank "${earlier}")
  list(LENGTH launches count)
  set(file ${WORK}/launch-${count}.script)
  file(WRITE ${file} "${blank}${part}")
  list(APPEND launches ${file})
  if(marker EQUAL -1)
    break()
  endif()
  # The marker line itself belongs to no launch.
  string(SUBSTRING "${rest}" ${cut} -1 rest)
  string(FIND "${rest}" "\n" end)
  if(end EQUAL -1)
    string(LENGTH "${rest}" end)
  else()
    math(EXPR end "${end} + 1")
  endif()
  string(SUBSTRING "${rest}" 0 ${end} line)
  string(SUBSTRING "${rest}" ${end} -1 rest)
  string(APPEND earlier "${part}${line}")
endwhile()

list(LENGTH launches count)
set(number 0)
foreach(launch IN LISTS launches)
  math(EXPR number "${number} + 1")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=LC_ALL --unset=LC_MESSAGES LANG=en_US.UTF-8
            TZ=Asia/Seoul SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0
            XDG_DATA_HOME=${WORK}/data SHELTER_CONTENT=${WORK}/content ${RUN_ENV}
            ${SHELTER} --headless --script ${launch} --seed 1 --capture-dir ${WORK}/captures
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  message("launch ${number} of ${count}:\n${output}")
  if(number LESS count AND NOT status EQUAL 0)
    message(FATAL_ERROR "launch ${number} failed (exit status ${status})")
  endif()
endforeach()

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
