# relso-scan, the analyzer beside the converter: built where Capstone,
# nlohmann-json and CLI11 are at hand. RELSO_SCAN=ON makes a missing one an
# error; AUTO (the default) leaves relso-scan out then.
#
# Capstone is built from its source in the build folder, x86 only and static,
# on every platform from the same source: by default the one Debian ships in
# librust-capstone-sys-dev, so that relso-scan decodes alike on Linux and
# Windows (Capstone releases differ in what they decode and how they print
# it). RELSO_CAPSTONE_SOURCE empty, or that source missing, takes the installed
# Capstone from pkg-config instead (Debian: libcapstone-dev). A cross build
# takes the header-only nlohmann-json and CLI11 from the build machine.
set(RELSO_SCAN AUTO CACHE STRING "Build relso-scan: ON, OFF or AUTO (when its libraries are found)")
set_property(CACHE RELSO_SCAN PROPERTY STRINGS ON OFF AUTO)
set(relso_capstone_debian /usr/share/cargo/registry/capstone-sys-0.15.0/capstone)
if(EXISTS ${relso_capstone_debian}/CMakeLists.txt)
  set(relso_capstone_default ${relso_capstone_debian})
else()
  set(relso_capstone_default "")
endif()
set(RELSO_CAPSTONE_SOURCE "${relso_capstone_default}" CACHE PATH
    "Capstone's source, built x86 only for relso-scan; empty: Capstone from pkg-config")

set(relso_scan_missing "")
set(RELSO_SCAN_BUILT 0 CACHE INTERNAL "relso-scan is built")
if(RELSO_SCAN STREQUAL "OFF")
  return()
endif()
if(RELSO_CAPSTONE_SOURCE)
  if(NOT EXISTS ${RELSO_CAPSTONE_SOURCE}/include/capstone/capstone.h)
    list(APPEND relso_scan_missing "Capstone's source in ${RELSO_CAPSTONE_SOURCE} (Debian: librust-capstone-sys-dev)")
  endif()
else()
  find_package(PkgConfig QUIET)
  if(PKG_CONFIG_FOUND)
    pkg_check_modules(CAPSTONE QUIET IMPORTED_TARGET capstone)
  endif()
  if(NOT CAPSTONE_FOUND)
    list(APPEND relso_scan_missing "Capstone (Debian: libcapstone-dev, pkg-config)")
  endif()
endif()
if(CMAKE_CROSSCOMPILING)
  # Header-only: the build machine's headers serve, from a folder of their own,
  # since its /usr/include would put the host's C library before the target's.
  set(relso_header_only ${PROJECT_BINARY_DIR}/header-only)
  foreach(library nlohmann_json CLI11)
    if(library STREQUAL "nlohmann_json")
      set(folder nlohmann)
      set(header json.hpp)
      set(package nlohmann-json3-dev)
    else()
      set(folder CLI)
      set(header CLI.hpp)
      set(package libcli11-dev)
    endif()
    if(NOT EXISTS /usr/include/${folder}/${header})
      list(APPEND relso_scan_missing "${library} (Debian: ${package})")
    elseif(NOT TARGET ${library}::${library})
      file(MAKE_DIRECTORY ${relso_header_only})
      file(CREATE_LINK /usr/include/${folder} ${relso_header_only}/${folder} SYMBOLIC)
      add_library(${library}::${library} INTERFACE IMPORTED GLOBAL)
      set_target_properties(${library}::${library} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${relso_header_only})
    endif()
  endforeach()
else()
  find_package(nlohmann_json 3 QUIET)
  if(NOT nlohmann_json_FOUND)
    list(APPEND relso_scan_missing "nlohmann-json (Debian: nlohmann-json3-dev)")
  endif()
  find_package(CLI11 QUIET)
  if(NOT CLI11_FOUND)
    list(APPEND relso_scan_missing "CLI11 (Debian: libcli11-dev)")
  endif()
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
)
if(WIN32)
  list(APPEND RELSO_ANALYZER_SOURCES src/platform/terminal_win32.cpp src/platform/scan_files_win32.cpp)
else()
  list(APPEND RELSO_ANALYZER_SOURCES src/platform/terminal_posix.cpp src/platform/scan_files_posix.cpp)
endif()

if(RELSO_CAPSTONE_SOURCE)
  # Capstone's own build, x86 only and static, once per build folder; its C
  # files keep their own warnings and flags.
  include(ExternalProject)
  set(relso_capstone_dir ${PROJECT_BINARY_DIR}/capstone)
  set(relso_capstone_library
      ${relso_capstone_dir}/${CMAKE_STATIC_LIBRARY_PREFIX}capstone${CMAKE_STATIC_LIBRARY_SUFFIX})
  set(relso_capstone_args
      -DCMAKE_BUILD_TYPE=Release -DCAPSTONE_ARCHITECTURE_DEFAULT=OFF -DCAPSTONE_X86_SUPPORT=ON
      -DCAPSTONE_X86_ATT_DISABLE=ON -DCAPSTONE_BUILD_SHARED=OFF -DCAPSTONE_BUILD_STATIC=ON
      -DCAPSTONE_BUILD_TESTS=OFF -DCAPSTONE_BUILD_CSTOOL=OFF -Wno-dev -Wno-deprecated)
  if(CMAKE_TOOLCHAIN_FILE)
    get_filename_component(relso_toolchain ${CMAKE_TOOLCHAIN_FILE} ABSOLUTE BASE_DIR ${PROJECT_SOURCE_DIR})
    list(APPEND relso_capstone_args -DCMAKE_TOOLCHAIN_FILE=${relso_toolchain})
  endif()
  ExternalProject_Add(relso_capstone_build
    SOURCE_DIR ${RELSO_CAPSTONE_SOURCE}
    BINARY_DIR ${relso_capstone_dir}
    CMAKE_ARGS ${relso_capstone_args}
    INSTALL_COMMAND ""
    LOG_CONFIGURE ON
    LOG_OUTPUT_ON_FAILURE ON
    BUILD_BYPRODUCTS ${relso_capstone_library}
    EXCLUDE_FROM_ALL ON)
  add_library(relso_capstone STATIC IMPORTED)
  set_target_properties(relso_capstone PROPERTIES
    IMPORTED_LOCATION ${relso_capstone_library}
    INTERFACE_INCLUDE_DIRECTORIES ${RELSO_CAPSTONE_SOURCE}/include)
  add_dependencies(relso_capstone relso_capstone_build)
else()
  add_library(relso_capstone ALIAS PkgConfig::CAPSTONE)
endif()

add_library(relso_analyzer STATIC ${RELSO_ANALYZER_SOURCES})
target_include_directories(relso_analyzer PUBLIC src)
target_link_libraries(relso_analyzer PUBLIC relso_core relso_capstone PRIVATE nlohmann_json::nlohmann_json)

set(RELSO_SCAN_BUILT 1 CACHE INTERNAL "relso-scan is built")

find_package(Threads REQUIRED)
# The command line and the JSON report are made once a run, and their files
# (CLI11's and nlohmann-json's templates) are the slowest to build: -O1 builds
# them in about 70% of the time where the build optimizes. Under the
# sanitizers the command line, parsed once and never fuzzed, is built without
# optimization: -O1 took 20 s there, against 9 s. The command line is an
# object library of its own, so that it compiles beside relso's files, not
# after them.
set_source_files_properties(src/analyzer/main.cpp src/analyzer/json_report.cpp
                            PROPERTIES COMPILE_OPTIONS $<$<NOT:$<CONFIG:Debug>>:-O1>)
if(RELSO_SANITIZE)
  set_source_files_properties(src/analyzer/main.cpp PROPERTIES COMPILE_OPTIONS -O0)
endif()
add_library(relso_scan_main OBJECT src/analyzer/main.cpp)
target_link_libraries(relso_scan_main PRIVATE relso_analyzer CLI11::CLI11)
add_executable(relso-scan)
target_link_libraries(relso-scan PRIVATE relso_scan_main relso_analyzer Threads::Threads)
if(WIN32)
  # wmain: the command line arrives in UTF-16.
  target_link_options(relso-scan PRIVATE -municode)
endif()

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
