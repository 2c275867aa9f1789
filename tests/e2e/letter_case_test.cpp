// Letter case in file names, where Windows and POSIX hosts differ on purpose.
//
// On Windows GAME.EXE and game.exe name one file, as they did in DOS, so the
// converter finds and protects the file under either spelling. A POSIX file
// system decides for itself: Linux keeps two files, macOS usually one. Each
// case states what it expects from the file system it runs on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/expected_text.h"
#include "support/run_relso.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

const std::string OneOut42 = "\xE6\x42";
const std::string OneOut42Converted = "\xCD\x60";

const std::string Scanned = Banner + Progress(3) + Counts(1, 0, 0);

// True when the directory's file system takes both spellings for one file.
bool IgnoresCase(const fs::path& dir) {
  WriteBytes(dir / "PROBE.TXT", "");
  const bool one = fs::exists(dir / "probe.txt");
  fs::remove(dir / "PROBE.TXT");
#ifdef _WIN32
  EXPECT_TRUE(one) << "Windows names ignore letter case";
#endif
  return one;
}

}  // namespace

// Show that a destination that differs from the source only in letter case is
// the source itself where names ignore case: the run goes in place and keeps a
// backup, instead of emptying the source while reading it. Where case counts,
// it is a new file beside the untouched source.
TEST(LetterCase, DestinationSpelledOtherwise) {
  TempDir dir;
  const bool oneFile = IgnoresCase(dir.path());
  WriteBytes(dir / "GAME.EXE", OneOut42);

  RunResult run = RunRelso(dir.path(), {"GAME.EXE", "game.exe"});

  EXPECT_EQ(run.exitCode, 0);
  if (oneFile) {
    EXPECT_EQ(run.output, Scanned + ConvertedInPlace("GAME.EXE", "GAME.BAK"));
    EXPECT_EQ(Listing(dir.path()), "GAME.BAK GAME.EXE");
    EXPECT_EQ(ReadBytes(dir / "GAME.BAK"), OneOut42);
    EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), OneOut42Converted);
  } else {
    EXPECT_EQ(run.output, Scanned + Created("game.exe"));
    EXPECT_EQ(Listing(dir.path()), "GAME.EXE game.exe");
    EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), OneOut42);
    EXPECT_EQ(ReadBytes(dir / "game.exe"), OneOut42Converted);
  }
}

// Show that a source typed in other letters is found where names ignore case,
// and the converted file and its backup take the names as typed; where case
// counts, there is no such source.
TEST(LetterCase, SourceSpelledOtherwise) {
  TempDir dir;
  const bool oneFile = IgnoresCase(dir.path());
  WriteBytes(dir / "GAME.EXE", OneOut42);

  RunResult run = RunRelso(dir.path(), {"game.exe"});

  if (oneFile) {
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, Scanned + ConvertedInPlace("game.exe", "game.BAK"));
    EXPECT_EQ(Listing(dir.path()), "game.BAK game.exe");
    EXPECT_EQ(ReadBytes(dir / "game.BAK"), OneOut42);
    EXPECT_EQ(ReadBytes(dir / "game.exe"), OneOut42Converted);
  } else {
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, Banner + "Error:  Can't find sourcefile:  game.exe\r\nHalting!\r\n");
    EXPECT_EQ(Listing(dir.path()), "GAME.EXE");
    EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), OneOut42);
  }
}
