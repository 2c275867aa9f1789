file(REMOVE_RECURSE
  "CMakeFiles/relso.dir/src/driver/main.cpp.o"
  "CMakeFiles/relso.dir/src/driver/main.cpp.o.d"
  "relso"
  "relso.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/relso.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
