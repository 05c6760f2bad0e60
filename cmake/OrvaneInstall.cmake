# Installation of the host build: the libraries with their headers, the runner, the tools, a
# package configuration for find_package(Orvane), pkg-config files (orvane, orvane-runner) and
# the documents.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
install(TARGETS orvane_gui orvane_sim orvane_frontend orvane_runner EXPORT OrvaneTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${ORVANE_PUBLIC_HEADERS} ${ORVANE_INTERNAL_HEADERS} ${ORVANE_ROOT}/sim/SimBus.h
        ${ORVANE_ROOT}/sim/SIM.h DESTINATION include/orvane)
install(EXPORT OrvaneTargets NAMESPACE Orvane:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Orvane)
configure_package_config_file(${ORVANE_ROOT}/cmake/OrvaneConfig.cmake.in
  ${PROJECT_BINARY_DIR}/OrvaneConfig.cmake INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Orvane)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/OrvaneConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/OrvaneConfig.cmake ${PROJECT_BINARY_DIR}/OrvaneConfigVersion.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Orvane)

# The .pc files find the prefix from where they lie, so an installed tree can move.
file(RELATIVE_PATH ORVANE_PC_TO_PREFIX ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig
     ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" ORVANE_PC_TO_PREFIX "${ORVANE_PC_TO_PREFIX}")
if(ORVANE_RUNNER_SDL2)
  set(ORVANE_PC_RUNNER_REQUIRES "orvane sdl2")
else()
  set(ORVANE_PC_RUNNER_REQUIRES "orvane")
endif()
foreach(pc orvane orvane-runner)
  configure_file(${ORVANE_ROOT}/cmake/${pc}.pc.in ${PROJECT_BINARY_DIR}/${pc}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${pc}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()

install(FILES ${ORVANE_ROOT}/LICENSE ${ORVANE_ROOT}/README.md ${ORVANE_ROOT}/CHANGELOG.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${ORVANE_ROOT}/gui/Font/SOURCES.md DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME FONTS.md)

# The tools under the package's names
foreach(tool imgconv:orvane-imgconv orvane_fontconv:orvane-fontconv orvane_fontsheet:orvane-fontsheet)
  string(REPLACE ":" ";" tool ${tool})
  list(GET tool 0 target)
  list(GET tool 1 name)
  install(PROGRAMS $<TARGET_FILE:${target}> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME ${name})
endforeach()
