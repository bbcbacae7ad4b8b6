# Runs one command line of the tether executable and checks its exit code and
# what it said (stdout and stderr together):
#   cmake -DTETHER=path -DARGS=a|b|c -DEXPECTED=N -DSAYS=REGEX -P ExpectExit.cmake
string(REPLACE "|" ";" arguments "${ARGS}")
execute_process(COMMAND ${TETHER} ${arguments} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
  TIMEOUT 120)
if(NOT code STREQUAL "${EXPECTED}")
  message(FATAL_ERROR "exit ${code}, expected ${EXPECTED}\n${out}${err}")
endif()
if(SAYS AND NOT "${out}${err}" MATCHES "${SAYS}")
  message(FATAL_ERROR "the output does not say \"${SAYS}\":\n${out}${err}")
endif()
