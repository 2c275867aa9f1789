// Helpers of the relso-scan tests: the built programs, and the folder of programs with known answers.
#pragma once

#include <filesystem>
#include <string>

#include "platform/scan_files.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

inline const std::string ScanBinary = RELSO_SCAN_BINARY;
inline const std::string RelsoBinary = RELSO_BINARY;
inline const std::filesystem::path ProgramsDir = RELSO_SCAN_PROGRAMS;

// A tiny COM program: OUT 43h, IN 61h, OUT 61h, and E6 42 inside a MOV.
inline const std::string Tone = "\xB0\xB6\xE6\x43\xE4\x61\x0C\x03\xE6\x61\xB8\xE6\x42\xCD\x20";

// A relative name as relso-scan prints a path it joined itself: "\\" between the parts on Windows.
inline std::string Printed(std::string name) {
  for (char& c : name)
    if (c == '/') c = static_cast<char>(std::filesystem::path::preferred_separator);
  return name;
}
