file(REMOVE_RECURSE
  "CMakeFiles/relso_core.dir/src/driver/arguments.cpp.o"
  "CMakeFiles/relso_core.dir/src/driver/arguments.cpp.o.d"
  "CMakeFiles/relso_core.dir/src/driver/names.cpp.o"
  "CMakeFiles/relso_core.dir/src/driver/names.cpp.o.d"
  "CMakeFiles/relso_core.dir/src/driver/run.cpp.o"
  "CMakeFiles/relso_core.dir/src/driver/run.cpp.o.d"
  "CMakeFiles/relso_core.dir/src/engine/conversion_pass.cpp.o"
  "CMakeFiles/relso_core.dir/src/engine/conversion_pass.cpp.o.d"
  "CMakeFiles/relso_core.dir/src/engine/mak_reader.cpp.o"
  "CMakeFiles/relso_core.dir/src/engine/mak_reader.cpp.o.d"
  "CMakeFiles/relso_core.dir/src/engine/methods.cpp.o"
  "CMakeFiles/relso_core.dir/src/engine/methods.cpp.o.d"
  "CMakeFiles/relso_core.dir/src/engine/report.cpp.o"
  "CMakeFiles/relso_core.dir/src/engine/report.cpp.o.d"
  "CMakeFiles/relso_core.dir/src/engine/scan.cpp.o"
  "CMakeFiles/relso_core.dir/src/engine/scan.cpp.o.d"
  "CMakeFiles/relso_core.dir/src/fileio/dos_failure.cpp.o"
  "CMakeFiles/relso_core.dir/src/fileio/dos_failure.cpp.o.d"
  "CMakeFiles/relso_core.dir/src/fileio/file_services.cpp.o"
  "CMakeFiles/relso_core.dir/src/fileio/file_services.cpp.o.d"
  "CMakeFiles/relso_core.dir/src/platform/posix.cpp.o"
  "CMakeFiles/relso_core.dir/src/platform/posix.cpp.o.d"
  "CMakeFiles/relso_core.dir/src/program.cpp.o"
  "CMakeFiles/relso_core.dir/src/program.cpp.o.d"
  "CMakeFiles/relso_core.dir/src/restore/reconvert.cpp.o"
  "CMakeFiles/relso_core.dir/src/restore/reconvert.cpp.o.d"
  "librelso_core.a"
  "librelso_core.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/relso_core.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
