// A whole collection: finds the DOS programs under folders and analyses them on all cores.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace analyzer {

// Files that hold a DOS program: an MZ or ZM signature, or a .COM name of a
// size DOS loads. Folders are walked through; named files are always taken.
// A file or folder that cannot be read is named in `errors`.
std::vector<std::filesystem::path> FindPrograms(const std::vector<std::filesystem::path>& roots,
                                                std::vector<std::string>& errors);

struct Summary {
  std::string line;     // the summary line, or the error
  bool failed = false;  // the program could not be read
};

// The summary of each program, in the order given, using `jobs` threads;
// `progress` is called with the number done after each program.
std::vector<Summary> SummarisePrograms(const std::vector<std::filesystem::path>& programs, unsigned jobs,
                                           const std::function<void(std::size_t)>& progress);

// Reads the whole file; empty, or what keeps it from being read ("is not a regular file").
std::string ReadProgramFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes);

}  // namespace analyzer
