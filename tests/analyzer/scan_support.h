// Helpers of the relso-scan tests: the built programs, and the folder of programs with known answers.
#pragma once

#include <filesystem>
#include <string>

#include "support/child_process.h"
#include "support/temp_dir.h"

inline const std::string ScanBinary = RELSO_SCAN_BINARY;
inline const std::string RelsoBinary = RELSO_BINARY;
inline const std::filesystem::path ProgramsDir = RELSO_SCAN_PROGRAMS;
