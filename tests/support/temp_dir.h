// Test helpers: a fresh temporary directory, whole-file reads and writes, and its listing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
// The names in a directory, sorted, joined by blanks.
std::string Listing(const std::filesystem::path& dir);
// The words joined by blanks, as a command line or a listing shows them.
std::string Joined(const std::vector<std::string>& words);
