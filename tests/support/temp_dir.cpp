// Test helpers: a fresh temporary directory, whole-file reads and writes, and its listing.
#include "support/temp_dir.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

// create_directory gives false when the name already exists, so a clash draws another number.
// After 100 clashes the constructor throws.
TempDir::TempDir() {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = fs::temp_directory_path() / ("relso-test-" + std::to_string(random()));
    if (fs::create_directory(candidate)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("no temporary directory");
}

// The error_code overloads keep the destructor from throwing. Owner permissions are added first so
// that remove_all can delete everything.
TempDir::~TempDir() {
  std::error_code ignored;
  // Read-only entries must not keep the directory alive.
  for (auto& entry : fs::recursive_directory_iterator(path_, ignored))
    fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

std::string ReadBytes(const fs::path& file) {
  // Binary mode gives CR LF back byte for byte. A file that cannot be opened reads as an empty
  // string.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
  // trunc replaces any earlier content. Empty bytes leave an empty file.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Listing(const fs::path& dir) {
  std::vector<std::string> names;
  for (auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  // Sorting makes the result independent of directory order, for example "GAME.BAK GAME.EXE".
  std::sort(names.begin(), names.end());
  return Joined(names);
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  // A blank goes only between words; no words give an empty string.
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}
