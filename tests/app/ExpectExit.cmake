# Runs one command line of the tether executable and checks its exit code and
# what it said (stdout and stderr together):
#   cmake -DTETHER=path -DARGS=a|b|c -DEXPECTED=N -DSAYS=REGEX [-DALONE=folder] -P ExpectExit.cmake
# With ALONE, the executable runs from a link to it in that folder (made
# afresh), away from the modules built beside it.
string(REPLACE "|" ";" arguments "${ARGS}")
if(ALONE)
  file(REMOVE_RECURSE ${ALONE})
  file(MAKE_DIRECTORY ${ALONE})
  get_filename_component(name ${TETHER} NAME)
  file(CREATE_LINK ${TETHER} ${ALONE}/${name} COPY_ON_ERROR)
  set(TETHER ${ALONE}/${name})
endif()
execute_process(COMMAND ${TETHER} ${arguments} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
  TIMEOUT 120)
if(NOT code STREQUAL "${EXPECTED}")
  message(FATAL_ERROR "exit ${code}, expected ${EXPECTED}\n${out}${err}")
endif()
if(SAYS AND NOT "${out}${err}" MATCHES "${SAYS}")
  message(FATAL_ERROR "the output does not say \"${SAYS}\":\n${out}${err}")
endif()
