// relso-scan: shows which occurrences relso would convert are real speaker instructions, and writes a MAK file.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <new>
#include <thread>

#include "analyzer/analyzer.h"
#include "analyzer/collection.h"
#include "analyzer/reports.h"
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

int ScanOne(const Options& options) {
  const std::string& name = options.paths.front();
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!analyzer::ReadProgramFile(name, bytes, error)) return Fail(name + ": " + error);
  const analyzer::Analysis analysis = analyzer::AnalyzeProgram(bytes, !options.brief || options.json);
  if (!options.mak.empty()) {
    std::ofstream out(options.mak, std::ios::binary | std::ios::trunc);
    const std::string text = analyzer::MakFile(analysis, name);
    if (!out || !out.write(text.data(), static_cast<std::streamsize>(text.size())) || !out.flush())
      return Fail(options.mak + ": cannot be written");
  }
  if (options.json) {
    std::cout << analyzer::JsonReport(analysis, name);
  } else {
    analyzer::PrintTable(std::cout, analysis, name);
  }
  if (!options.json && !options.mak.empty())
    std::cout << "\nMAK file written: " << options.mak << "\nconvert with:  relso " << name << " NEWNAME "
              << options.mak << "\n";
  return ExitOk;
}

int ScanCollection(const Options& options) {
  std::vector<std::filesystem::path> roots(options.paths.begin(), options.paths.end());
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

}  // namespace

int main(int argc, char** argv) {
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
  const bool collection = options.paths.size() > 1 || std::filesystem::is_directory(options.paths.front(), code);
  try {
    if (collection) {
      if (!options.mak.empty()) return Fail("--mak needs one program, not a collection", ExitUsage);
      if (options.json) return Fail("--json needs one program, not a collection", ExitUsage);
      return ScanCollection(options);
    }
    return ScanOne(options);
  } catch (const std::bad_alloc&) {
    return Fail("not enough memory");
  }
}
