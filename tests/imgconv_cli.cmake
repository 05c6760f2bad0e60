# Runs TOOL (imgconv or imgprep) with ARGS (separated by |) and checks its exit status and
# what it says.
# -DTOOL=path -DARGS=... -DEXPECT_RC=n -DEXPECT=regex
string(REPLACE "|" ";" ARGS "${ARGS}")
execute_process(COMMAND ${TOOL} ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL EXPECT_RC)
  message(FATAL_ERROR "exit status ${rc}, expected ${EXPECT_RC}\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT}")
  message(FATAL_ERROR "output does not match \"${EXPECT}\"\nstdout: ${out}\nstderr: ${err}")
endif()
