// Fuzz target: the command line. The input is split at line feeds into up to
// seven words, read as argv in a scratch directory with a few files in it.
//
// ParseArguments ends the program on many paths. Forking per input would hide
// the child's coverage from the fuzzer, so EndProgram is wrapped at link time
// to throw instead, and every input runs in this process.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver/names.h"
#include "fuzz_os.h"
#include "program.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MaxWords = 7;
fs::path scratch;

void Put(const char* name, const char* bytes) { std::ofstream(name, std::ios::binary) << bytes; }

void RemoveScratch() {
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
}

// The names hold what the program derived from them; it never writes here.
void CheckNames(const std::vector<std::string>& words) {
  const std::string temp(TempName);
  // Names are kept whole: the source is one of the words as typed.
  FUZZ_CHECK(std::find(words.begin(), words.end(), Program.SourceName) != words.end());
  std::int64_t size = 0;
  FUZZ_CHECK(platform::NativeOs().FindFirst(Program.SourceName, size) == platform::DosOk);
  FUZZ_CHECK(Program.SourceName != temp && !platform::NativeOs().SameFile(Program.SourceName, temp));
  FUZZ_CHECK(Program.DefaultExt == ExtensionOf(Program.SourceName));
  FUZZ_CHECK(Program.BackupName == BaseNameOf(Program.SourceName) + ".BAK");
  if (Program.InPlace) {
    FUZZ_CHECK(Program.DestName == temp);
  } else {
    // A destination that is the source under another name would empty it while it is read.
    FUZZ_CHECK(!Program.DestName.empty());
    FUZZ_CHECK(Program.DestName != Program.SourceName);
    FUZZ_CHECK(!platform::NativeOs().SameFile(Program.DestName, Program.SourceName));
  }
  FUZZ_CHECK(!Program.MakGiven || ExtensionOf(Program.MakName) == ".MAK");
  for (const std::string& word : words) {
    const std::string ext = ExtensionOf(word), base = BaseNameOf(word);
    // The dot and at most three characters of up to four bytes each.
    FUZZ_CHECK(ext.size() <= 13 && (ext.empty() || ext[0] == '.'));
    FUZZ_CHECK(word.compare(0, base.size(), base) == 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/relso-fuzz-XXXXXX";
  if (mkdtemp(pattern) == nullptr) std::abort();
  scratch = pattern;
  std::atexit(RemoveScratch);
  if (chdir(pattern) != 0) std::abort();
  Put("GAME.EXE", "\xE6\x42 game");
  Put("game.exe", "lower case");
  Put("NOEXT", "\xE4\x61");
  Put("CHOICE.MAK", "m1 X 1\r\n");
  Put("relso!.tmp", "left over");
  Put("a.b.c", "dots");
  fs::create_directory("DIR.EXE");
  fs::create_directory("sub.d");
  Put("sub.d/x", "in a directory");
  fs::create_symlink("GAME.EXE", "LINK.EXE");
  fs::create_symlink("relso!.tmp", "TMP.LNK");
  fs::create_hard_link("GAME.EXE", "HARD.EXE");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TheFuzzOs();
  ResetProgram();
  // argv as the OS hands it over: each word ends at its first NUL.
  std::vector<std::string> pieces(1, "relso");
  pieces.emplace_back();
  for (std::size_t i = 0; i < size && pieces.size() <= MaxWords + 1; ++i) {
    if (data[i] == '\n')
      pieces.emplace_back();
    else
      pieces.back() += static_cast<char>(data[i]);
  }
  if (pieces.size() > MaxWords + 1) pieces.pop_back();
  std::vector<char*> argv;
  for (std::string& piece : pieces) argv.push_back(piece.data());
  const std::vector<std::string> words = platform::Arguments(static_cast<int>(argv.size()), argv.data());
  try {
    ParseArguments(words);
    CheckNames(words);
  } catch (const ProgramEnd& end) {
    FUZZ_CHECK(end.code == ExitSuccess || end.code == ExitFailure);
  }
  ResetProgram();
  return 0;
}
