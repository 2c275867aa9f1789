// Helpers of the relso-scan tests: a scratch folder, whole files, and runs of the built programs.
#include "scan_support.h"

#include <atomic>
#include <random>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::string Quoted(const std::string& word) {
  std::string text = "'";
  for (const char c : word) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return text + "'";
}

}  // namespace

ScratchDir::ScratchDir() {
  static std::atomic<int> serial{0};
  const auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0;; ++attempt) {
    path_ = base / ("relso-scan-test-" + std::to_string(std::random_device{}()) + "-" + std::to_string(serial++));
    if (std::filesystem::create_directory(path_)) break;
    if (attempt > 100) throw std::runtime_error("no scratch folder");
  }
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Spill(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

Ran RunIn(const std::filesystem::path& dir, const std::string& program, const std::vector<std::string>& args) {
  const std::filesystem::path out = dir / ".stdout";
  const std::filesystem::path err = dir / ".stderr";
  std::string command = "cd " + Quoted(dir.string()) + " && " + Quoted(program);
  for (const std::string& arg : args) command += " " + Quoted(arg);
  command += " </dev/null >" + Quoted(out.string()) + " 2>" + Quoted(err.string());
  const int raw = std::system(command.c_str());
  Ran ran;
  ran.out = Slurp(out);
  ran.err = Slurp(err);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  ran.status = raw >= 0 && (raw & 0x7F) == 0 ? (raw >> 8) & 0xFF : -1;
  return ran;
}
