# Firmware images for the Nebrin board.
#
#   orvane_add_firmware(<name> MAP touch|timed SOURCES <files...> [LIBRARIES <targets...>])
#
# links the sources with the board's start-up code and library into <name>.elf for the
# chosen memory map (touch: from 0x0C000000 with the touch build's clock and timing; timed:
# from 0x0C008000 with the timed build's), writes the raw image <name>.bin with objcopy and
# prints arm-none-eabi-size of the ELF.
find_program(ORVANE_ARM_OBJCOPY arm-none-eabi-objcopy REQUIRED)

function(orvane_add_firmware name)
  cmake_parse_arguments(FW "" "MAP" "SOURCES;LIBRARIES" ${ARGN})
  if(NOT FW_MAP STREQUAL "touch" AND NOT FW_MAP STREQUAL "timed")
    message(FATAL_ERROR "orvane_add_firmware(${name}): MAP must be touch or timed")
  endif()
  # The start-up code differs per build; each image assembles its own copy.
  add_library(${name}_startup OBJECT ${ORVANE_ROOT}/SRC/44binit.S)
  if(FW_MAP STREQUAL "timed")
    target_compile_definitions(${name}_startup PRIVATE ORVANE_TIMED_BUILD=1)
  endif()
  add_executable(${name} ${FW_SOURCES} $<TARGET_OBJECTS:${name}_startup>)
  set_target_properties(${name} PROPERTIES SUFFIX .elf)
  target_compile_options(${name} PRIVATE ${ORVANE_LIBRARY_CXX_FLAGS})
  target_link_libraries(${name} PRIVATE ${FW_LIBRARIES} orvane_board)
  target_link_options(${name} PRIVATE
    -T${ORVANE_ROOT}/SRC/ld/orvane_${FW_MAP}.ld -L${ORVANE_ROOT}/SRC/ld
    --specs=nano.specs --specs=nosys.specs -Wl,-Map=$<TARGET_FILE_DIR:${name}>/${name}.map)
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS
    ${ORVANE_ROOT}/SRC/ld/orvane_${FW_MAP}.ld ${ORVANE_ROOT}/SRC/ld/orvane_common.ld)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${ORVANE_ARM_OBJCOPY} -O binary $<TARGET_FILE:${name}> $<TARGET_FILE_DIR:${name}>/${name}.bin
    COMMAND ${ORVANE_ARM_SIZE} $<TARGET_FILE:${name}>
    VERBATIM)
endfunction()
