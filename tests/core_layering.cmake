# gui/CORE reaches nothing of the simulator, not even through other headers: every source
# preprocesses, as the simulator build compiles it (ORVANE_SIM), with the library's folders and
# the board's INC alone on the include path.
# -DROOT=source tree -DCXX=compiler "-DDIRS=gui include folders, separated by |"
string(REPLACE "|" ";" DIRS "${DIRS}")
set(flags -std=c++17 -DORVANE_SIM=1 -MM -I${ROOT}/INC)
foreach(dir ${DIRS})
  list(APPEND flags -I${dir})
endforeach()
file(GLOB sources ${ROOT}/gui/CORE/*.cpp)
execute_process(COMMAND ${CXX} ${flags} ${sources} RESULT_VARIABLE rc OUTPUT_VARIABLE deps ERROR_VARIABLE err)
if(rc)
  message(FATAL_ERROR "gui/CORE needs a header from outside the library and INC:\n${err}")
endif()
list(LENGTH sources n)
message(STATUS "${n} sources of gui/CORE include only the library's and the board's headers")
