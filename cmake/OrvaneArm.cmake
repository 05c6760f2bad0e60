# Board build: the library for the ARM7TDMI, in Thumb (the default) and in ARM code, with the
# size of each archive printed after it is built.
find_program(ORVANE_ARM_SIZE arm-none-eabi-size REQUIRED)

add_library(orvane_board STATIC ${ORVANE_BOARD_SOURCES})
target_include_directories(orvane_board PUBLIC ${ORVANE_BOARD_INCLUDE_DIRS})
target_include_directories(orvane_board PRIVATE ${ORVANE_ROOT}/gui/CORE)   # the port hooks, GUI_X.h
target_compile_options(orvane_board PRIVATE ${ORVANE_LIBRARY_CXX_FLAGS} -fcallgraph-info=su)

# Prints the archive's total size after every build: the header line and the totals line.
function(orvane_print_archive_size name)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND sh -c "${ORVANE_ARM_SIZE} -t $<TARGET_FILE:${name}> | sed -n '1p;$s/(TOTALS)/${name} (all members)/p'"
    VERBATIM)
endfunction()

function(orvane_arm_library name isa)
  add_library(${name} STATIC ${ORVANE_GUI_SOURCES})
  target_include_directories(${name} PUBLIC ${ORVANE_GUI_INCLUDE_DIRS} ${ORVANE_BOARD_INCLUDE_DIRS})
  target_compile_options(${name} PRIVATE ${ORVANE_LIBRARY_CXX_FLAGS} ${isa})
  orvane_print_archive_size(${name})
endfunction()

orvane_arm_library(orvane_gui -mthumb)
orvane_arm_library(orvane_gui_arm -marm)
# The Thumb library, which the firmware links, and the board library report each function's
# stack use and calls (a .ci file beside each object) for the interrupt stack check below.
target_compile_options(orvane_gui PRIVATE -fcallgraph-info=su)
# The touch-sampling timer's handler is the touch driver's: the board library needs the
# library after it on the link line.
target_link_libraries(orvane_board INTERFACE orvane_gui)

# The deepest interrupt path must fit the IRQ stack of the start-up code with a quarter to spare:
# the entry saves six registers (24 bytes), the dispatcher calls the handlers the board installs
# (touch sampling and the time base), and everything below comes from the compiler's reports.
add_custom_target(orvane_irq_stack ALL
  COMMAND ${ORVANE_ROOT}/scripts/irq-stack --startup ${ORVANE_ROOT}/SRC/44binit.S --entry 24 --margin 25
          --dispatcher IsrIRQ --handlers Timer3_TouchExe,Timer4_TimeBase
          ${CMAKE_BINARY_DIR}/CMakeFiles/orvane_gui.dir ${CMAKE_BINARY_DIR}/CMakeFiles/orvane_board.dir
  DEPENDS orvane_gui orvane_board VERBATIM)

# Firmware: the board self-test linked for both memory maps.
include(${CMAKE_CURRENT_LIST_DIR}/OrvaneFirmware.cmake)
orvane_add_firmware(orvane_selftest_touch MAP touch
  SOURCES ${ORVANE_ROOT}/SRC/selftest/selftest.cpp LIBRARIES orvane_gui)
orvane_add_firmware(orvane_selftest_timed MAP timed
  SOURCES ${ORVANE_ROOT}/SRC/selftest/selftest.cpp LIBRARIES orvane_gui)

# Demonstration pictures: constant data for the demo firmware, size printed like the library's.
add_library(orvane_pictures STATIC ${ORVANE_PICTURE_SOURCES})
target_include_directories(orvane_pictures PUBLIC ${ORVANE_ROOT}/img ${ORVANE_GUI_INCLUDE_DIRS} ${ORVANE_BOARD_INCLUDE_DIRS})
orvane_print_archive_size(orvane_pictures)

add_subdirectory(${ORVANE_ROOT}/demo ${PROJECT_BINARY_DIR}/demo)
