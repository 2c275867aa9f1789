// Helpers of the relso-scan tests: a scratch folder, whole files, and runs of the built programs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::string Slurp(const std::filesystem::path& file);
void Spill(const std::filesystem::path& file, const std::string& bytes);

struct Ran {
  std::string out;
  std::string err;
  int status = -1;
};

// Runs `program` with `args` in `dir`, standard input empty.
Ran RunIn(const std::filesystem::path& dir, const std::string& program, const std::vector<std::string>& args);

inline const std::string ScanBinary = RELSO_SCAN_BINARY;
inline const std::string RelsoBinary = RELSO_BINARY;
inline const std::filesystem::path ProgramsDir = RELSO_SCAN_PROGRAMS;
