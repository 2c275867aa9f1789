// A whole collection: finds the DOS programs under folders and analyses them on all cores.
#include "analyzer/collection.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include "analyzer/analyzer.h"
#include "analyzer/image.h"
#include "analyzer/reports.h"
#include "platform/scan_files.h"

namespace analyzer {
namespace {

// Larger than any DOS program with its overlays: not read.
constexpr std::uintmax_t SizeMax = 256u << 20;

// Compares the extension upper-cased, so ".com" and ".Com" match as well as ".COM".
bool ComName(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return ext == ".COM";
}

// An unreadable file might be a program: it is named, not passed over.
bool IsProgram(const std::filesystem::path& path, std::vector<std::string>& errors) {
  std::vector<std::uint8_t> head;
  // Only the first two bytes are asked for, enough for the signature test below.
  const platform::ReadStatus status = platform::ReadRegularFile(path.string(), SizeMax, 2, head);
  if (status == platform::ReadStatus::CannotOpen || status == platform::ReadStatus::CannotRead) {
    errors.push_back(path.string() + ": cannot be read");
    return false;
  }
  // Files too large, not regular, or shorter than two bytes are passed over without being named in
  // `errors`.
  if (status != platform::ReadStatus::Ok || head.size() < 2) return false;
  std::error_code code;
  const std::uintmax_t size = std::filesystem::file_size(path, code);
  // A signature is enough whatever the name; a .COM name counts only when the size could be
  // learned and is at most ComMax.
  return HasExeSignature(head) || (!code && ComName(path) && size <= static_cast<std::uintmax_t>(ComMax));
}

// The programs under `root`, folders within folders; a folder that cannot be
// read is named. Links to folders are not followed (they may make a loop).
void Walk(const std::filesystem::path& root, std::vector<std::filesystem::path>& found,
          std::vector<std::string>& errors) {
  namespace fs = std::filesystem;
  // Folders wait on an explicit stack rather than being recursed into; the order they come out in
  // does not matter, as FindPrograms sorts what each root yields.
  std::vector<fs::path> folders{root};
  while (!folders.empty()) {
    const fs::path folder = std::move(folders.back());
    folders.pop_back();
    std::error_code code;
    fs::directory_iterator entry(folder, code);
    // The first error, in opening the folder or in stepping to the next entry, ends that folder's
    // loop; entries found before it are kept.
    for (const fs::directory_iterator end; !code && entry != end; entry.increment(code)) {
      std::error_code entryCode;
      // symlink_status does not follow links, so a link to a folder is not pushed; status() below
      // does follow them, so a link to a program file is still taken.
      const fs::file_status status = entry->symlink_status(entryCode);
      if (fs::is_directory(status)) {
        folders.push_back(entry->path());
      } else if (fs::is_regular_file(entry->status(entryCode)) && IsProgram(entry->path(), errors)) {
        found.push_back(entry->path());
      }
    }
    if (code) errors.push_back(folder.string() + ": cannot be read");
  }
}

}  // namespace

std::string ReadProgramFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes) {
  // Passing SizeMax as the amount to read asks for the whole file.
  switch (platform::ReadRegularFile(path.string(), SizeMax, SizeMax, bytes)) {
    case platform::ReadStatus::Ok: return "";
    case platform::ReadStatus::CannotOpen: return "cannot be opened";
    case platform::ReadStatus::IsDirectory: return "is a directory";
    case platform::ReadStatus::NotRegular: return "is not a regular file";
    case platform::ReadStatus::TooLarge: return "is larger than any DOS program";
    case platform::ReadStatus::CannotRead: return "cannot be read";
  }
  // Reached only for a status outside the cases above.
  return "cannot be read";
}

std::vector<std::filesystem::path> FindPrograms(const std::vector<std::filesystem::path>& roots,
                                                std::vector<std::string>& errors) {
  namespace fs = std::filesystem;
  std::vector<fs::path> found;
  for (const fs::path& root : roots) {
    std::error_code code;
    // A root that is not a folder but exists, even as a link, is taken as named without the
    // program test; any read failure shows when it is read.
    if (!fs::is_directory(root, code)) {
      if (fs::exists(fs::symlink_status(root, code))) {
        found.push_back(root);
      } else {
        errors.push_back(root.string() + ": no such file or directory");
      }
      continue;
    }
    std::vector<fs::path> inside;
    Walk(root, inside, errors);
    // Sorting makes the order within a root independent of the order the system lists entries;
    // roots keep the order given.
    std::sort(inside.begin(), inside.end());
    found.insert(found.end(), inside.begin(), inside.end());
  }
  return found;
}

std::vector<Summary> SummarisePrograms(const std::vector<std::filesystem::path>& programs, unsigned jobs,
                                       const std::function<void(std::size_t)>& progress) {
  std::vector<Summary> lines(programs.size());
  // Each thread claims the next unclaimed index, and results land at that index, so `lines` keeps
  // the order of `programs`.
  std::atomic<std::size_t> next{0};
  std::size_t done = 0;
  std::mutex report;
  auto work = [&] {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i; (i = next.fetch_add(1)) < programs.size();) {
      const std::string name = programs[i].string();
      Summary line;
      try {
        const std::string error = ReadProgramFile(programs[i], bytes);
        if (error.empty()) {
          line.line = SummaryLine(AnalyzeProgram(bytes, false), name);
        } else {
          line = {name + ": " + error, true};
        }
      } catch (const std::bad_alloc&) {
        line = {name + ": not enough memory", true};
      }
      // The lock guards `done` and makes `progress` calls one at a time, each with a count one
      // higher than the last.
      const std::lock_guard<std::mutex> lock(report);
      lines[i] = std::move(line);
      progress(++done);
    }
  };
  // No more threads than programs; where the system gives fewer, the ones it gives do the work.
  const std::size_t wanted = std::clamp<std::size_t>(jobs, 1, std::max<std::size_t>(programs.size(), 1));
  std::vector<std::thread> threads;
  try {
    while (threads.size() + 1 < wanted) threads.emplace_back(work);
  } catch (const std::system_error&) {
  }
  // The calling thread takes its share, which is why the loop above starts one fewer thread.
  work();
  for (std::thread& thread : threads) thread.join();
  return lines;
}

}  // namespace analyzer
