// relso-scan: shows which occurrences relso would convert are real speaker instructions, and writes a MAK file.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <iostream>
#include <new>
#include <thread>

#include "analyzer/analyzer.h"
#include "analyzer/collection.h"
#include "analyzer/reports.h"
#include "platform/scan_files.h"
#include "platform/terminal.h"

namespace {

constexpr int ExitOk = 0;
constexpr int ExitError = 1;
constexpr int ExitUsage = 2;

struct Options {
  std::vector<std::string> paths;
  std::string mak;
  bool json = false;
  bool brief = false;
  unsigned jobs = 0;
};

int Fail(const std::string& message, int code = ExitError) {
  std::cerr << "relso-scan: " << message << "\n";
  return code;
}

// A MAK file is a short text of comments and entries; anything else in its
// place (the program, its backup, a document) is the user's and stays.
bool LooksLikeMak(const std::vector<std::uint8_t>& bytes) {
  bool lineStart = true;
  for (const std::uint8_t c : bytes) {
    if (c == 26) break;  // Ctrl-Z ends a DOS text
    if (c < 0x20 && c != '\t' && c != '\r' && c != '\n') return false;
    if (c == '\r' || c == '\n') {
      lineStart = true;
    } else if (lineStart && c != ' ' && c != '\t') {
      // A comment, an entry, or the numbers of a list that runs on.
      if (std::string_view(";mM0123456789$+-").find(static_cast<char>(c)) == std::string_view::npos) return false;
      lineStart = false;
    }
  }
  return true;
}

// Why the MAK file may not be written at `mak`, or nothing.
std::string MakRefusal(const std::string& mak, const std::string& program) {
  namespace fs = std::filesystem;
  std::error_code code;
  const fs::file_status status = fs::status(platform::PathOf(mak), code);
  if (!fs::exists(status)) return "";
  if (!fs::is_regular_file(status)) return "is not a regular file; the MAK file is not written";
  if (fs::equivalent(platform::PathOf(mak), platform::PathOf(program), code))
    return "is the program itself; the MAK file is not written over it";
  const std::size_t makMax = analyzer::MakFileMax(program);
  std::vector<std::uint8_t> bytes;
  const platform::ReadStatus read = platform::ReadRegularFile(mak, makMax, makMax, bytes);
  if (read == platform::ReadStatus::TooLarge || (read == platform::ReadStatus::Ok && !LooksLikeMak(bytes)))
    return "is not a MAK file; the MAK file is not written over it";
  return "";
}

int ScanOne(const Options& options) {
  const std::string& name = options.paths.front();
  std::vector<std::uint8_t> bytes;
  const std::string error = analyzer::ReadProgramFile(platform::PathOf(name), bytes);
  if (!error.empty()) return Fail(name + ": " + error);
  if (!options.mak.empty()) {
    const std::string refusal = MakRefusal(options.mak, name);
    if (!refusal.empty()) return Fail(options.mak + ": " + refusal);
  }
  // The findings go out as they are judged; the MAK file needs only their verdicts.
  const analyzer::Analysis layout = analyzer::DescribeProgram(bytes);
  analyzer::MakVerdicts verdicts;
  const auto report = options.json ? analyzer::JsonWriter(std::cout, layout, name)
                                   : analyzer::TableWriter(std::cout, layout, name);
  const auto dxAccesses = analyzer::JudgeOccurrences(bytes, !options.brief || options.json, [&](analyzer::Finding&& finding) {
    report->Add(finding);
    if (!options.mak.empty()) verdicts.Add(finding);
  });
  report->Finish(dxAccesses);
  int status = ExitOk;
  if (!options.mak.empty()) {
    // Through a link to a MAK file, the file it names is replaced, not the link.
    std::error_code code;
    std::filesystem::path target = platform::PathOf(options.mak);
    if (std::filesystem::is_symlink(target, code)) {
      const std::filesystem::path named = std::filesystem::weakly_canonical(target, code);
      if (!code) target = named;
    }
    const std::string failure = platform::ReplaceFile(target.string(), verdicts.Text(name, layout.packer, dxAccesses));
    if (!failure.empty()) {
      status = Fail(options.mak + ": cannot be written (" + failure + ")");
    } else if (!options.json) {
      std::cout << "\nMAK file written: " << options.mak << "\nconvert with:  relso " << name << " NEWNAME "
                << options.mak << "\n";
    }
  }
  return status;
}

int ScanCollection(const Options& options) {
  std::vector<std::filesystem::path> roots;
  for (const std::string& path : options.paths) roots.push_back(platform::PathOf(path));
  std::vector<std::string> errors;
  const auto programs = analyzer::FindPrograms(roots, errors);
  const bool bar = platform::ErrorIsTerminal();
  const auto progress = [&](std::size_t done) {
    if (!bar) return;
    constexpr std::size_t Width = 40;
    const std::size_t filled = programs.empty() ? Width : done * Width / programs.size();
    std::cerr << "\r[" << std::string(filled, '#') << std::string(Width - filled, '.') << "] " << done << "/"
              << programs.size() << std::flush;
  };
  const unsigned jobs = options.jobs != 0 ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
  // At most one a program; fewer where the system gives fewer threads.
  const auto summaries = analyzer::SummarisePrograms(programs, jobs, progress);
  if (bar && !programs.empty()) std::cerr << "\r" << std::string(60, ' ') << "\r" << std::flush;
  std::cout << "fmt  packer    instructions/not/unsure per method  program\n";
  for (const auto& summary : summaries) {
    if (summary.failed) {
      errors.push_back(summary.line);
    } else {
      std::cout << summary.line << "\n";
    }
  }
  for (const std::string& error : errors) Fail(error);
  return errors.empty() ? ExitOk : ExitError;
}

// A report that did not reach its reader is a failure, whatever was analysed.
int Reported(int status) {
  std::cout.flush();
  if (!std::cout) return Fail("standard output: the report cannot be written");
  return status;
}

int Main(int argc, char** argv) {
  platform::PrepareScanProcess();
  std::ios::sync_with_stdio(false);
  CLI::App app{"relso-scan: which occurrences of OUT 42h,AL, OUT 61h,AL and IN AL,61h in a DOS program are real\n"
               "instructions, and a MAK file that makes relso convert exactly those.",
               "relso-scan"};
  Options options;
  app.add_option("program", options.paths, "a DOS program (.COM or .EXE), or folders to search for programs")
      ->required();
  app.add_option("--mak", options.mak, "write a MAK file for relso that converts the real instructions")
      ->type_name("FILE");
  app.add_flag("--json", options.json, "print the analysis as JSON");
  app.add_flag("--brief", options.brief, "leave out the disassembly around each occurrence");
  app.add_option("-j,--jobs", options.jobs, "programs analysed at once in a collection (default: all cores)")
      ->type_name("N");
  app.set_version_flag("--version", "relso-scan 1.0");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return ExitOk;
  } catch (const CLI::CallForVersion&) {
    std::cout << "relso-scan 1.0\n";
    return ExitOk;
  } catch (const CLI::ParseError& e) {
    return Fail(std::string(e.what()) + "\nRun with --help for more information.", ExitUsage);
  }
  std::error_code code;
  const bool collection =
      options.paths.size() > 1 || std::filesystem::is_directory(platform::PathOf(options.paths.front()), code);
  try {
    if (collection) {
      if (!options.mak.empty()) return Fail("--mak needs one program, not a collection", ExitUsage);
      if (options.json) return Fail("--json needs one program, not a collection", ExitUsage);
      return Reported(ScanCollection(options));
    }
    return Reported(ScanOne(options));
  } catch (const std::bad_alloc&) {
    std::cout.flush();
    return Fail("not enough memory");
  }
}

}  // namespace

#ifdef _WIN32
// Windows hands the command line over in UTF-16: no name is replaced by a
// look-alike of the ANSI code page.
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> words = platform::CommandWords(argc, argv);
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return Main(argc, pointers.data());
}
#else
int main(int argc, char** argv) { return Main(argc, argv); }
#endif
