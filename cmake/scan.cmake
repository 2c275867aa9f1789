# relso-scan, the analyzer beside the converter: built where Capstone (found
# with pkg-config), nlohmann-json and CLI11 are at hand. RELSO_SCAN=ON makes
# a missing one an error; AUTO (the default) leaves relso-scan out then; the
# Windows build leaves it out.
set(RELSO_SCAN AUTO CACHE STRING "Build relso-scan: ON, OFF or AUTO (when its libraries are found)")
set_property(CACHE RELSO_SCAN PROPERTY STRINGS ON OFF AUTO)

set(relso_scan_missing "")
set(RELSO_SCAN_BUILT 0 CACHE INTERNAL "relso-scan is built")
if(NOT RELSO_SCAN STREQUAL "OFF" AND NOT WIN32)
  find_package(PkgConfig QUIET)
  if(PKG_CONFIG_FOUND)
    pkg_check_modules(CAPSTONE QUIET IMPORTED_TARGET capstone)
  endif()
  if(NOT CAPSTONE_FOUND)
    list(APPEND relso_scan_missing "Capstone (Debian: libcapstone-dev, pkg-config)")
  endif()
  find_package(nlohmann_json 3 QUIET)
  if(NOT nlohmann_json_FOUND)
    list(APPEND relso_scan_missing "nlohmann-json (Debian: nlohmann-json3-dev)")
  endif()
  find_package(CLI11 QUIET)
  if(NOT CLI11_FOUND)
    list(APPEND relso_scan_missing "CLI11 (Debian: libcli11-dev)")
  endif()
endif()

if(RELSO_SCAN STREQUAL "OFF" OR (WIN32 AND NOT RELSO_SCAN STREQUAL "ON"))
  return()
endif()
if(WIN32)
  message(FATAL_ERROR "RELSO_SCAN=ON: relso-scan is not built for Windows")
endif()
if(relso_scan_missing)
  if(RELSO_SCAN STREQUAL "ON")
    string(JOIN ", " relso_scan_list ${relso_scan_missing})
    message(FATAL_ERROR "RELSO_SCAN=ON, but relso-scan needs: ${relso_scan_list}")
  endif()
  message(STATUS "relso-scan left out; missing: ${relso_scan_missing}")
  return()
endif()

set(RELSO_ANALYZER_SOURCES
  src/engine/occurrences.cpp
  src/analyzer/image.cpp
  src/analyzer/packers.cpp
  src/analyzer/decoder.cpp
  src/analyzer/registers.cpp
  src/analyzer/descent.cpp
  src/analyzer/callees.cpp
  src/analyzer/references.cpp
  src/analyzer/evidence.cpp
  src/analyzer/routines.cpp
  src/analyzer/analysis.cpp
  src/analyzer/mak_writer.cpp
  src/analyzer/table_report.cpp
  src/analyzer/json_report.cpp
  src/analyzer/collection.cpp
  src/platform/terminal_posix.cpp
  src/platform/scan_files_posix.cpp
)
add_library(relso_analyzer STATIC ${RELSO_ANALYZER_SOURCES})
target_include_directories(relso_analyzer PUBLIC src)
target_link_libraries(relso_analyzer PUBLIC relso_core PkgConfig::CAPSTONE PRIVATE nlohmann_json::nlohmann_json)

set(RELSO_SCAN_BUILT 1 CACHE INTERNAL "relso-scan is built")

find_package(Threads REQUIRED)
add_executable(relso-scan src/analyzer/main.cpp)
target_link_libraries(relso-scan PRIVATE relso_analyzer CLI11::CLI11 Threads::Threads)

# Installed with relso: the program and its manual page (compressed where gzip is).
include(GNUInstallDirs)
install(TARGETS relso-scan RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(RELSO_SCAN_MANUAL ${PROJECT_SOURCE_DIR}/doc/relso-scan.1)
find_program(RELSO_GZIP gzip)
if(RELSO_GZIP)
  add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/relso-scan.1.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${RELSO_SCAN_MANUAL} ${PROJECT_BINARY_DIR}/relso-scan.1
    COMMAND ${RELSO_GZIP} -9 -n -f ${PROJECT_BINARY_DIR}/relso-scan.1
    DEPENDS ${RELSO_SCAN_MANUAL}
    COMMENT "Compressing the manual page of relso-scan"
    VERBATIM)
  add_custom_target(relso_scan_manual ALL DEPENDS ${PROJECT_BINARY_DIR}/relso-scan.1.gz)
  install(FILES ${PROJECT_BINARY_DIR}/relso-scan.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  install(FILES ${RELSO_SCAN_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
