# Plays a whole bot run of the game binary headless, in English, in a fresh data folder,
# against bundles built afresh from assets/Bundles; it must exit 0 and print EXPECT.
#   -DSHELTER=binary -DBUNDLER=bundle builder -DSOURCE=repository -DWORK=folder -DRUN=goal
#   -DSEED=N -DEXPECT=text
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
execute_process(
  COMMAND ${BUNDLER} --source ${SOURCE}/assets/Bundles --out ${WORK}/content --version 1
          --setting ${SOURCE}/assets/Resources/AssetBundleSetting.json
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the bundles could not be built (exit status ${status})")
endif()
file(COPY ${SOURCE}/server/fixtures/content/ DESTINATION ${WORK}/content)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=LC_ALL --unset=LC_MESSAGES LANG=en_US.UTF-8
          XDG_DATA_HOME=${WORK}/data SHELTER_CONTENT=${WORK}/content
          ${SHELTER} --headless --bot ${RUN} --seed ${SEED}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message("${output}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the bot run ended with exit status ${status}\n${errors}")
endif()
string(FIND "${output}" "${EXPECT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the bot run did not print: ${EXPECT}")
endif()
