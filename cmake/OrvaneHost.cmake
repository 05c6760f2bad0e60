# Host build: the library against the simulated chip, tests, benchmarks and tools. Built for
# another processor (ORVANE_EMULATED) it holds the library, the simulator and the unit tests only,
# and the simulator writes no PNG files there (no libpng for that processor).
if(NOT ORVANE_EMULATED)
  find_package(PNG REQUIRED)
endif()

add_library(orvane_sim STATIC ${ORVANE_SIM_SOURCES} ${ORVANE_BOARD_SOURCES})
add_library(Orvane::sim ALIAS orvane_sim)
set_target_properties(orvane_sim PROPERTIES EXPORT_NAME sim)
target_include_directories(orvane_sim PUBLIC
  $<BUILD_INTERFACE:${ORVANE_ROOT}/INC> $<BUILD_INTERFACE:${ORVANE_ROOT}/sim>
  $<INSTALL_INTERFACE:include/orvane>)
target_include_directories(orvane_sim PRIVATE ${ORVANE_ROOT}/gui/CORE)   # the port hooks, GUI_X.h
target_compile_definitions(orvane_sim PUBLIC ORVANE_SIM=1)
if(ORVANE_EMULATED)
  target_compile_definitions(orvane_sim PUBLIC ORVANE_SIM_PNG=0)
else()
  target_compile_definitions(orvane_sim PUBLIC ORVANE_SIM_PNG=1)
  target_link_libraries(orvane_sim PUBLIC PNG::PNG)
endif()
# The simulator is C++ and uses its standard library; a program linked by the C compiler gets
# the C++ runtime and the maths library here, as the C++ compiler would add them.
target_link_libraries(orvane_sim INTERFACE $<$<NOT:$<LINK_LANGUAGE:CXX>>:stdc++> m)
orvane_add_flash_content(orvane_sim)

add_library(orvane_gui STATIC ${ORVANE_GUI_SOURCES})
add_library(Orvane::gui ALIAS orvane_gui)
set_target_properties(orvane_gui PROPERTIES EXPORT_NAME gui)
foreach(dir ${ORVANE_GUI_INCLUDE_DIRS})
  target_include_directories(orvane_gui PUBLIC $<BUILD_INTERFACE:${dir}>)
endforeach()
target_include_directories(orvane_gui PUBLIC $<INSTALL_INTERFACE:include/orvane>)
target_compile_options(orvane_gui PRIVATE ${ORVANE_LIBRARY_CXX_FLAGS})
target_link_libraries(orvane_gui PUBLIC orvane_sim)
# The board's touch-sampling timer jumps to the touch driver's handler: the two archives refer
# to each other, so the board library brings the library back onto the link line.
target_link_libraries(orvane_sim INTERFACE orvane_gui)

# Demonstration pictures, for the demo programs and the test that draws them.
add_library(orvane_pictures STATIC ${ORVANE_PICTURE_SOURCES})
target_include_directories(orvane_pictures PUBLIC ${ORVANE_ROOT}/img)
target_link_libraries(orvane_pictures PUBLIC orvane_gui)

# The board self-test program's Main, for a front end to run on the simulated board. An object
# library, so that Main is linked even though only the reset path in orvane_sim calls it.
add_library(orvane_selftest OBJECT ${ORVANE_ROOT}/SRC/selftest/selftest.cpp)
target_link_libraries(orvane_selftest PUBLIC orvane_gui)

if(ORVANE_EMULATED)
  # GoogleTest from the sources Debian ships, compiled for the same processor.
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  enable_testing()
  add_subdirectory(${ORVANE_ROOT}/tests ${PROJECT_BINARY_DIR}/tests)
  return()
endif()

# Simulator front ends: the window and the headless runner
add_subdirectory(${ORVANE_ROOT}/sim/frontend ${PROJECT_BINARY_DIR}/sim/frontend)

add_subdirectory(${ORVANE_ROOT}/demo ${PROJECT_BINARY_DIR}/demo)
add_subdirectory(${ORVANE_ROOT}/tools ${PROJECT_BINARY_DIR}/tools)

include(${CMAKE_CURRENT_LIST_DIR}/OrvaneInstall.cmake)

if(ORVANE_BUILD_TESTS)
  enable_testing()
  add_subdirectory(${ORVANE_ROOT}/tests ${PROJECT_BINARY_DIR}/tests)
endif()
if(ORVANE_BUILD_BENCH)
  add_subdirectory(${ORVANE_ROOT}/bench ${PROJECT_BINARY_DIR}/bench)
endif()
