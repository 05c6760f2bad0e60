# Source and header lists, shared by the host and the board builds.
get_filename_component(ORVANE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

file(GLOB_RECURSE ORVANE_GUI_SOURCES CONFIGURE_DEPENDS ${ORVANE_ROOT}/gui/*.cpp)
file(GLOB ORVANE_BOARD_SOURCES CONFIGURE_DEPENDS ${ORVANE_ROOT}/SRC/*.cpp)

set(ORVANE_GUI_INCLUDE_DIRS "")
foreach(dir Config CORE ConvertMono ConvertColor LCDDriver Font MemDev AntiAlias WM Widget Touch)
  if(EXISTS ${ORVANE_ROOT}/gui/${dir})
    list(APPEND ORVANE_GUI_INCLUDE_DIRS ${ORVANE_ROOT}/gui/${dir})
  endif()
endforeach()
set(ORVANE_BOARD_INCLUDE_DIRS ${ORVANE_ROOT}/INC)

# Public headers: C headers that an application includes.
file(GLOB ORVANE_PUBLIC_HEADERS CONFIGURE_DEPENDS
  ${ORVANE_ROOT}/gui/Config/*.h ${ORVANE_ROOT}/gui/CORE/GUI.h ${ORVANE_ROOT}/gui/CORE/GUITYPE.h
  ${ORVANE_ROOT}/gui/CORE/LCD.h ${ORVANE_ROOT}/gui/CORE/GUI_X.h ${ORVANE_ROOT}/gui/CORE/GUIDebug.h
  ${ORVANE_ROOT}/gui/WM/*.h ${ORVANE_ROOT}/gui/Widget/*.h ${ORVANE_ROOT}/gui/MemDev/*.h
  ${ORVANE_ROOT}/gui/Touch/*.h ${ORVANE_ROOT}/INC/*.h)
# Internal headers, installed too because public ones name some of them.
file(GLOB ORVANE_INTERNAL_HEADERS CONFIGURE_DEPENDS
  ${ORVANE_ROOT}/gui/CORE/*_Private.h ${ORVANE_ROOT}/gui/CORE/GUI_Protected.h)

# The library is compiled as the target requires: no exceptions, no RTTI.
set(ORVANE_LIBRARY_CXX_FLAGS $<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions -fno-rtti>)

# The demonstration pictures: generated C sources, see img/SOURCES.md.
file(GLOB ORVANE_PICTURE_SOURCES CONFIGURE_DEPENDS ${ORVANE_ROOT}/img/*.c)

# The demonstration programs' sources, built once per demonstration (demo/CMakeLists.txt).
set(ORVANE_DEMO_SOURCES ${ORVANE_ROOT}/demo/Main.cpp ${ORVANE_ROOT}/demo/ShowColorBar.cpp
    ${ORVANE_ROOT}/demo/DrawPolygon.cpp ${ORVANE_ROOT}/demo/TouchScreens.cpp
    ${ORVANE_ROOT}/demo/Messagebox.cpp ${ORVANE_ROOT}/demo/BandingMemdev.cpp ${ORVANE_ROOT}/demo/DrawGraph.cpp
    ${ORVANE_ROOT}/demo/Antialiasing.cpp ${ORVANE_ROOT}/demo/HiresAntialiasing.cpp
    ${ORVANE_ROOT}/demo/DialogSample.cpp ${ORVANE_ROOT}/demo/ChoiceModule.cpp ${ORVANE_ROOT}/demo/MixerModule.cpp
    ${ORVANE_ROOT}/demo/DialogAll.cpp ${ORVANE_ROOT}/demo/Progbar.cpp ${ORVANE_ROOT}/demo/Listbox.cpp
    ${ORVANE_ROOT}/demo/ButtonSample.cpp ${ORVANE_ROOT}/demo/Scale.cpp)

# The simulated chip, with the flash content the board carries: the GB2312 glyph table of
# GUI_Font_HZK16, assembled into the simulator.
file(GLOB ORVANE_SIM_SOURCES CONFIGURE_DEPENDS ${ORVANE_ROOT}/sim/*.cpp)
function(orvane_add_flash_content target)
  target_sources(${target} PRIVATE ${ORVANE_ROOT}/sim/Hzk16Table.S)
  set_source_files_properties(${ORVANE_ROOT}/sim/Hzk16Table.S PROPERTIES
    COMPILE_OPTIONS "-Wa,-I${ORVANE_ROOT}/gui/Font" OBJECT_DEPENDS ${ORVANE_ROOT}/gui/Font/hzk16.bin)
endfunction()
