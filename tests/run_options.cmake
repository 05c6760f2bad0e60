# scripts/run passes every option to the demonstration it starts: run against a stand-in build
# tree whose touchdemo writes down the arguments it gets.
# -DROOT=source tree -DWORK_DIR=scratch folder
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/demo)
file(WRITE ${WORK_DIR}/demo/touchdemo
  "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done >> '${WORK_DIR}/args.txt'\necho >> '${WORK_DIR}/args.txt'\n")
file(CHMOD ${WORK_DIR}/demo/touchdemo PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ORVANE_RUN_BUILD=${WORK_DIR} DISPLAY=:orvane-test
          ${ROOT}/scripts/run --scale 3 --script "two words.txt" --serial=log.txt
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scripts/run failed (${rc}): ${out}${err}")
endif()
file(READ ${WORK_DIR}/args.txt args)
# The first call is the probe for a window, the second the run itself.
set(want "[--until][0]\n[--scale][3][--script][two words.txt][--serial=log.txt]\n")
if(NOT args STREQUAL want)
  message(FATAL_ERROR "the demonstration got\n${args}instead of\n${want}")
endif()
