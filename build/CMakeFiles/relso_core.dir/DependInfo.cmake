
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/src/driver/arguments.cpp" "CMakeFiles/relso_core.dir/src/driver/arguments.cpp.o" "gcc" "CMakeFiles/relso_core.dir/src/driver/arguments.cpp.o.d"
  "/work/main/src/driver/names.cpp" "CMakeFiles/relso_core.dir/src/driver/names.cpp.o" "gcc" "CMakeFiles/relso_core.dir/src/driver/names.cpp.o.d"
  "/work/main/src/driver/run.cpp" "CMakeFiles/relso_core.dir/src/driver/run.cpp.o" "gcc" "CMakeFiles/relso_core.dir/src/driver/run.cpp.o.d"
  "/work/main/src/engine/conversion_pass.cpp" "CMakeFiles/relso_core.dir/src/engine/conversion_pass.cpp.o" "gcc" "CMakeFiles/relso_core.dir/src/engine/conversion_pass.cpp.o.d"
  "/work/main/src/engine/mak_reader.cpp" "CMakeFiles/relso_core.dir/src/engine/mak_reader.cpp.o" "gcc" "CMakeFiles/relso_core.dir/src/engine/mak_reader.cpp.o.d"
  "/work/main/src/engine/methods.cpp" "CMakeFiles/relso_core.dir/src/engine/methods.cpp.o" "gcc" "CMakeFiles/relso_core.dir/src/engine/methods.cpp.o.d"
  "/work/main/src/engine/report.cpp" "CMakeFiles/relso_core.dir/src/engine/report.cpp.o" "gcc" "CMakeFiles/relso_core.dir/src/engine/report.cpp.o.d"
  "/work/main/src/engine/scan.cpp" "CMakeFiles/relso_core.dir/src/engine/scan.cpp.o" "gcc" "CMakeFiles/relso_core.dir/src/engine/scan.cpp.o.d"
  "/work/main/src/fileio/dos_failure.cpp" "CMakeFiles/relso_core.dir/src/fileio/dos_failure.cpp.o" "gcc" "CMakeFiles/relso_core.dir/src/fileio/dos_failure.cpp.o.d"
  "/work/main/src/fileio/file_services.cpp" "CMakeFiles/relso_core.dir/src/fileio/file_services.cpp.o" "gcc" "CMakeFiles/relso_core.dir/src/fileio/file_services.cpp.o.d"
  "/work/main/src/platform/posix.cpp" "CMakeFiles/relso_core.dir/src/platform/posix.cpp.o" "gcc" "CMakeFiles/relso_core.dir/src/platform/posix.cpp.o.d"
  "/work/main/src/program.cpp" "CMakeFiles/relso_core.dir/src/program.cpp.o" "gcc" "CMakeFiles/relso_core.dir/src/program.cpp.o.d"
  "/work/main/src/restore/reconvert.cpp" "CMakeFiles/relso_core.dir/src/restore/reconvert.cpp.o" "gcc" "CMakeFiles/relso_core.dir/src/restore/reconvert.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
