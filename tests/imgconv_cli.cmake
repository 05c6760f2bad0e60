# Runs imgconv with ARGS (separated by |) and checks its exit status and what it says on stderr.
# -DIMGCONV=path -DARGS=... -DEXPECT_RC=n -DEXPECT=regex
string(REPLACE "|" ";" ARGS "${ARGS}")
execute_process(COMMAND ${IMGCONV} ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL EXPECT_RC)
  message(FATAL_ERROR "exit status ${rc}, expected ${EXPECT_RC}\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT}")
  message(FATAL_ERROR "output does not match \"${EXPECT}\"\nstdout: ${out}\nstderr: ${err}")
endif()
