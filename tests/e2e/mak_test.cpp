// Show that a MAK file chooses exactly the occurrences it names, across chunks,
// switches methods off, overrides /l, and ends the run when it cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/expected_text.h"
#include "support/run_relso.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t FileSize = 70000;

void Put(std::string& bytes, std::size_t at, const char* pair) { bytes.replace(at, 2, pair, 2); }

// 70,000 bytes (two chunks) of NOPs with four OUT 42h,AL, four OUT 61h,AL and
// three IN AL,61h. The second OUT 42h,AL lies at 63,999-64,000, across the
// chunk boundary; the last OUT 61h,AL ends the file.
std::string BigGame() {
  std::string bytes(FileSize, '\x90');
  Put(bytes, 100, "\xE6\x42");    // method 1, no. 1
  Put(bytes, 63999, "\xE6\x42");  // method 1, no. 2
  Put(bytes, 65000, "\xE6\x42");  // method 1, no. 3
  Put(bytes, 69000, "\xE6\x42");  // method 1, no. 4
  Put(bytes, 200, "\xE6\x61");    // method 2, no. 1
  Put(bytes, 30000, "\xE6\x61");  // method 2, no. 2
  Put(bytes, 64500, "\xE6\x61");  // method 2, no. 3
  Put(bytes, 69998, "\xE6\x61");  // method 2, no. 4
  Put(bytes, 300, "\xE4\x61");    // method 3, no. 1
  Put(bytes, 40000, "\xE4\x61");  // method 3, no. 2
  Put(bytes, 66000, "\xE4\x61");  // method 3, no. 3
  return bytes;
}

}  // namespace

TEST(MakFile, SAndXListsReplaceExactlyTheChosenOccurrences) {
  TempDir dir;
  const std::string original = BigGame();
  WriteBytes(dir / "GAME.EXE", original);
  WriteBytes(dir / "PICK.MAK",
             "; the second and fourth OUT 42h, all OUT 61h but the first and third\r\n"
             "m1 X 2 4\r\n"
             "m2 S 1 3\r\n"
             "m3 x 3 9 0\r\n");

  RunResult run = RunRelso(dir.path(), {"GAME.EXE", "PICK.MAK"});

  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, Banner + Progress(6) + Counts(4, 4, 3) + ConvertedInPlace());
  std::string expected = original;
  Put(expected, 63999, "\xCD\x60");
  Put(expected, 69000, "\xCD\x60");
  Put(expected, 30000, "\xCD\x61");
  Put(expected, 69998, "\xCD\x61");
  Put(expected, 66000, "\xCD\x62");
  EXPECT_EQ(Listing(dir.path()), "GAME.BAK GAME.EXE PICK.MAK");
  EXPECT_EQ(ReadBytes(dir / "GAME.BAK"), original);
  EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), expected);
}

TEST(MakFile, TheInverseChoiceReplacesTheRest) {
  TempDir dir;
  const std::string original = BigGame();
  WriteBytes(dir / "GAME.EXE", original);
  WriteBytes(dir / "PICK.MAK", "m1 S 2 4\r\nm2 X 1 3\r\nm3 S 3\r\n");

  RunResult run = RunRelso(dir.path(), {"PICK.MAK", "GAME.EXE", "NEW.EXE"});

  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, Banner + Progress(6) + Counts(4, 4, 3) + Created("NEW.EXE"));
  std::string expected = original;
  Put(expected, 100, "\xCD\x60");
  Put(expected, 65000, "\xCD\x60");
  Put(expected, 200, "\xCD\x61");
  Put(expected, 64500, "\xCD\x61");
  Put(expected, 300, "\xCD\x62");
  Put(expected, 40000, "\xCD\x62");
  EXPECT_EQ(Listing(dir.path()), "GAME.EXE NEW.EXE PICK.MAK");
  EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), original);
  EXPECT_EQ(ReadBytes(dir / "NEW.EXE"), expected);
}

TEST(MakFile, AMinusSwitchesAMethodOff) {
  TempDir dir;
  const std::string original = BigGame();
  WriteBytes(dir / "GAME.EXE", original);
  WriteBytes(dir / "OFF.MAK", "m2 -\r\n");

  RunResult run = RunRelso(dir.path(), {"GAME.EXE", "OFF.MAK"});

  // Two chunks, two methods scanned: four spinner steps.
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, Banner + Progress(4) + Counts(4, 0, 3) + ConvertedInPlace());
  std::string expected = original;
  for (std::size_t at : {100u, 63999u, 65000u, 69000u}) Put(expected, at, "\xCD\x60");
  for (std::size_t at : {300u, 40000u, 66000u}) Put(expected, at, "\xCD\x62");
  EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), expected);
  EXPECT_EQ(ReadBytes(dir / "GAME.BAK"), original);
}

TEST(MakFile, EveryMethodOffFindsNothing) {
  TempDir dir;
  const std::string original = BigGame();
  WriteBytes(dir / "GAME.EXE", original);
  WriteBytes(dir / "OFF.MAK", "m1 -\r\nm2 -\r\nm3 -\r\n");

  RunResult run = RunRelso(dir.path(), {"GAME.EXE", "OFF.MAK"});

  // No method is scanned, so the spinner never steps.
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, Banner + Progress(0) + Counts(0, 0, 0) + NothingFound);
  EXPECT_EQ(Listing(dir.path()), "GAME.EXE OFF.MAK");
  EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), original);
}

// With a MAK file the low conversion is not applied and not announced.
TEST(MakFile, TakesPrecedenceOverLowConversion) {
  TempDir dir;
  WriteBytes(dir / "GAME.EXE", "\xE6\x42\xE6\x61\xE4\x61\xE6\x61");
  WriteBytes(dir / "ALL.MAK", "; nothing is restricted\r\nm2 X 2\r\n");

  RunResult run = RunRelso(dir.path(), {"/l", "GAME.EXE", "ALL.MAK"});

  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, Banner + Progress(3) + Counts(1, 2, 1) + ConvertedInPlace());
  EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), "\xCD\x60\xE6\x61\xCD\x62\xCD\x61");
  EXPECT_EQ(ReadBytes(dir / "GAME.BAK"), "\xE6\x42\xE6\x61\xE4\x61\xE6\x61");
}

// A name with * or ? names only a file of exactly that name, never a file the
// pattern would match; a file whose read fails gives the DOS failure line.
// Either way the run ends before anything is converted.
TEST(MakFile, UnreadableEndsTheRunBeforeTheConversion) {
  struct Row {
    const char* makArgument;
    const char* line;
  };
#ifdef _WIN32
  const bool haveProc = false;
#else
  const bool haveProc = fs::exists("/proc/self/mem");
#endif
  for (const Row& row : {Row{"c*.mak", "Error:  Can't find makfile:  c*.mak\r\nHalting!\r\n"},
                         Row{"c?g.mak", "Error:  Can't find makfile:  c?g.mak\r\nHalting!\r\n"},
                         Row{"mem.mak", "Error No:  31\r\n"}}) {
    SCOPED_TRACE(row.makArgument);
    if (std::string(row.makArgument) == "mem.mak" && !haveProc) continue;
    TempDir dir;
    WriteBytes(dir / "GAME.EXE", "\xE6\x42");
    WriteBytes(dir / "cfg.mak", "m1 -\r\n");
    // Reading this process's own memory at offset 0 fails with an I/O error.
    if (haveProc) fs::create_symlink("/proc/self/mem", dir / "mem.mak");
    const std::string before = Listing(dir.path());

    RunResult run = RunRelso(dir.path(), {"GAME.EXE", row.makArgument});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, Banner + row.line);
    EXPECT_EQ(Listing(dir.path()), before);
    EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), "\xE6\x42");
  }
}

// The report's numbers are the ones a MAK file lists: a first test run, then a choice.
TEST(MakFile, NumbersFromATestRunChooseInTheRealRun) {
  TempDir dir;
  const std::string original = BigGame();
  WriteBytes(dir / "GAME.EXE", original);
  WriteBytes(dir / "ONE.MAK", "m1 X 2\r\nm2 -\r\nm3 -\r\n");

  RunResult test = RunRelso(dir.path(), {"GAME.EXE", "ONE.MAK", "/t"});
  EXPECT_EQ(test.exitCode, 0);
  EXPECT_EQ(test.output, Banner + Progress(2) + Counts(4, 0, 0) + SimulationOnly);
  EXPECT_EQ(Listing(dir.path()), "GAME.EXE ONE.MAK");

  RunResult real = RunRelso(dir.path(), {"GAME.EXE", "ONE.MAK"});
  EXPECT_EQ(real.exitCode, 0);
  EXPECT_EQ(real.output, Banner + Progress(2) + Counts(4, 0, 0) + ConvertedInPlace());
  std::string expected = original;
  Put(expected, 63999, "\xCD\x60");
  EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), expected);
}
