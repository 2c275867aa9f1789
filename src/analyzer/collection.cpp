// A whole collection: finds the DOS programs under folders and analyses them on all cores.
#include "analyzer/collection.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <new>
#include <thread>

#include "analyzer/analyzer.h"
#include "analyzer/image.h"
#include "analyzer/reports.h"

namespace analyzer {
namespace {

// Larger than any DOS program with its overlays: not read.
constexpr std::uintmax_t SizeMax = 256u << 20;
// The largest image DOS loads as a .COM program.
constexpr std::uintmax_t ComMax = 0xFF00;

bool ComName(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return ext == ".COM";
}

bool IsProgram(const std::filesystem::path& path, std::uintmax_t size) {
  if (size < 2 || size > SizeMax) return false;
  std::ifstream in(path, std::ios::binary);
  char head[2] = {};
  if (!in.read(head, 2)) return false;
  const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(head[0]), static_cast<std::uint8_t>(head[1])};
  return HasExeSignature(bytes) || (ComName(path) && size <= ComMax);
}

}  // namespace

bool ReadProgramFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes, std::string& error) {
  std::error_code code;
  if (std::filesystem::is_directory(path, code)) {
    error = "is a directory";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot be opened";
    return false;
  }
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size < 0) {
    error = "cannot be read";
    return false;
  }
  if (static_cast<std::uintmax_t>(size) > SizeMax) {
    error = "is larger than any DOS program";
    return false;
  }
  bytes.resize(static_cast<std::size_t>(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
    error = "cannot be read";
    return false;
  }
  return true;
}

std::vector<std::filesystem::path> FindPrograms(const std::vector<std::filesystem::path>& roots,
                                                std::vector<std::string>& errors) {
  namespace fs = std::filesystem;
  std::vector<fs::path> found;
  for (const fs::path& root : roots) {
    std::error_code code;
    if (!fs::is_directory(root, code)) {
      if (fs::exists(root, code)) {
        found.push_back(root);
      } else {
        errors.push_back(root.string() + ": no such file or directory");
      }
      continue;
    }
    std::vector<fs::path> inside;
    fs::recursive_directory_iterator walk(root, fs::directory_options::skip_permission_denied, code);
    if (code) errors.push_back(root.string() + ": " + code.message());
    for (const fs::recursive_directory_iterator end; !code && walk != end; walk.increment(code)) {
      std::error_code entryCode;
      if (!walk->is_regular_file(entryCode)) continue;
      const std::uintmax_t size = walk->file_size(entryCode);
      if (!entryCode && IsProgram(walk->path(), size)) inside.push_back(walk->path());
    }
    if (code) errors.push_back(root.string() + ": " + code.message());
    std::sort(inside.begin(), inside.end());
    found.insert(found.end(), inside.begin(), inside.end());
  }
  return found;
}

std::vector<Summary> SummarisePrograms(const std::vector<std::filesystem::path>& programs, unsigned jobs,
                                       const std::function<void(std::size_t)>& progress) {
  std::vector<Summary> lines(programs.size());
  std::atomic<std::size_t> next{0};
  std::size_t done = 0;
  std::mutex report;
  auto work = [&] {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i; (i = next.fetch_add(1)) < programs.size();) {
      const std::string name = programs[i].string();
      std::string error;
      Summary line;
      try {
        if (ReadProgramFile(programs[i], bytes, error)) {
          line.line = SummaryLine(AnalyzeProgram(bytes, false), name);
        } else {
          line = {name + ": " + error, true};
        }
      } catch (const std::bad_alloc&) {
        line = {name + ": not enough memory", true};
      }
      const std::lock_guard<std::mutex> lock(report);
      lines[i] = std::move(line);
      progress(++done);
    }
  };
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < std::max(jobs, 1u); ++t) threads.emplace_back(work);
  work();
  for (std::thread& thread : threads) thread.join();
  return lines;
}

}  // namespace analyzer
