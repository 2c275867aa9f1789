// Show that the command line is read as the user expects: usage, help, switches,
// the MAK and file names, their warnings in pass order, and the refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/expected_text.h"
#include "support/run_relso.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

const std::string Help = Usage + "Read KALDERIN.DOC for more informations!\r\n";
const std::string NoSource = "Error: Can't find sourcefile! \r\n" + Usage;

// A test-only run over GAME.EXE holding one OUT 42h,AL.
const std::string Simulation = Progress(3) + Counts(1, 0, 0) + SimulationOnly;

const std::string Game = "\xE6\x42";

struct CliCase {
  std::vector<std::string> args;
  std::string output;  // after the banner
  int exitCode;
};

class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override { WriteBytes(dir / "GAME.EXE", Game); }

  // Runs every row in the same directory and checks that none changed a file.
  void RunTable(const std::vector<CliCase>& cases) {
    const std::string before = Listing(dir.path());
    for (const CliCase& row : cases) {
      SCOPED_TRACE(Joined(row.args));
      RunResult run = RunRelso(dir.path(), row.args);
      EXPECT_EQ(run.output, Banner + row.output);
      EXPECT_EQ(run.exitCode, row.exitCode);
      EXPECT_EQ(Listing(dir.path()), before);
      EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), Game);
    }
  }

  TempDir dir;
};

}  // namespace

TEST_F(CommandLine, NoArgumentsShowsTheUsage) {
  RunTable({
      {{}, Usage, 1},
      // Empty words are no arguments.
      {{"", ""}, Usage, 1},
  });
}

TEST_F(CommandLine, HelpEndsTheRunBeforeAnyFileIsLookedAt) {
  RunTable({
      {{"/?"}, Help, 0},
      {{"/h"}, Help, 0},
      {{"-H"}, Help, 0},
      {{"/help"}, Help, 0},
      {{"MISSING.EXE", "/h"}, Help, 0},
      {{"NONE.MAK", "-?"}, Help, 0},
      {{"/x", "/h"}, "Unknown switch: /x ,ignore\r\n" + Help, 0},
      {{"GAME.EXE", "/t", "/q", "/?", "/z"}, "Unknown switch: /q ,ignore\r\n" + Help, 0},
  });
}

TEST_F(CommandLine, ASwitchIsNeverAFileName) {
  RunTable({
      {{"-", "/"}, "Unknown switch: - ,ignore\r\nUnknown switch: / ,ignore\r\n" + NoSource, 1},
      {{"-", "GAME.EXE", "/", "/t"}, "Unknown switch: - ,ignore\r\nUnknown switch: / ,ignore\r\n" + Simulation, 0},
      {{"/GAME.EXE"}, "Unknown switch: /GAME.EXE ,ignore\r\n" + NoSource, 1},
      {{"/t"}, NoSource, 1},
  });
}

TEST_F(CommandLine, TestSwitchSpellings) {
  RunTable({
      {{"-T", "GAME.EXE"}, Simulation, 0},
      {{"/test", "GAME.EXE"}, Simulation, 0},
      {{"GAME.EXE", "-s"}, Simulation, 0},
      {{"GAME.EXE", "/S", "/t"}, Simulation, 0},
      {{"GAME.EXE", "/Low", "/t"}, LowOnly + Progress(1) + Counts(1, 0, 0) + SimulationOnly, 0},
  });
}

TEST_F(CommandLine, MissingSourceAndMakFile) {
  fs::create_directory(dir / "GAMEDIR");
  fs::create_directory(dir / "SUB.MAK");
  RunTable({
      {{"MISSING.EXE"}, "Error:  Can't find sourcefile:  MISSING.EXE\r\nHalting!\r\n", 1},
      {{"MISSING.EXE", "GAME.EXE"}, "Error:  Can't find sourcefile:  MISSING.EXE\r\nHalting!\r\n", 1},
      {{"GAMEDIR", "/t"}, "Error:  Can't find sourcefile:  GAMEDIR\r\nHalting!\r\n", 1},
      {{"GAME.EXE", "X.MAK"}, "Error:  Can't find makfile:  X.MAK\r\nHalting!\r\n", 1},
      // The MAK file is looked up before the source.
      {{"MISSING.EXE", "x.mak"}, "Error:  Can't find makfile:  x.mak\r\nHalting!\r\n", 1},
      {{"GAME.EXE", "SUB.MAK", "/t"}, "Error:  Can't find makfile:  SUB.MAK\r\nHalting!\r\n", 1},
      {{"/q", "GAME.EXE", "X.MAK"}, "Unknown switch: /q ,ignore\r\nError:  Can't find makfile:  X.MAK\r\nHalting!\r\n", 1},
  });
}

TEST_F(CommandLine, DuplicatesAreWarnedAboutAndIgnored) {
  WriteBytes(dir / "X.MAK", "");
  // Y.MAK and C.EXE do not exist: further names are never looked up.
  RunResult run = RunRelso(dir.path(), {"GAME.EXE", "NEW", "C.EXE", "X.MAK", "Y.MAK"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, Banner +
                            "Duplicate makfile statement:  Y.MAK ,ignore \r\n"
                            "Duplicate destfile statement:  C.EXE ,ignore \r\n" +
                            Progress(3) + Counts(1, 0, 0) + Created("NEW.EXE"));
  EXPECT_EQ(Listing(dir.path()), "GAME.EXE NEW.EXE X.MAK");
  EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), Game);
  EXPECT_EQ(ReadBytes(dir / "NEW.EXE"), "\xCD\x60");
}

// Only the last path component has an extension: a dot in a directory name is none.
TEST_F(CommandLine, ADestinationInADottedDirectoryGetsTheSourceExtension) {
  fs::create_directory(dir / "out.d");
  RunResult run = RunRelso(dir.path(), {"GAME.EXE", "out.d/new"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, Banner + Progress(3) + Counts(1, 0, 0) + Created("out.d/new.EXE"));
  EXPECT_EQ(Listing(dir.path()), "GAME.EXE out.d");
  EXPECT_EQ(Listing(dir / "out.d"), "new.EXE");
  EXPECT_EQ(ReadBytes(dir / "out.d" / "new.EXE"), "\xCD\x60");
  EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), Game);
}

TEST_F(CommandLine, WarningsComeInPassOrder) {
  WriteBytes(dir / "A.MAK", "; nothing chosen\r\n");
  RunTable({
      // Switches first, wherever they stand; then the MAK names; then the file names.
      {{"GAME.EXE", "NEW", "THIRD", "/q", "/t"},
       "Unknown switch: /q ,ignore\r\nDuplicate destfile statement:  THIRD ,ignore \r\n" + Simulation, 0},
      {{"GAME.EXE", "A.MAK", "B.MAK", "/q", "/t"},
       "Unknown switch: /q ,ignore\r\nDuplicate makfile statement:  B.MAK ,ignore \r\n" + Simulation, 0},
  });
}

TEST_F(CommandLine, OnlyFiveArgumentsAreTaken) {
  RunTable({
      {{"GAME.EXE", "/t", "/q", "/z", "/y", "/h"},
       "Unknown switch: /q ,ignore\r\nUnknown switch: /z ,ignore\r\nUnknown switch: /y ,ignore\r\n" + Simulation, 0},
      {{"/t", "/a", "/b", "/c", "/d", "GAME.EXE"},
       "Unknown switch: /a ,ignore\r\nUnknown switch: /b ,ignore\r\nUnknown switch: /c ,ignore\r\n"
       "Unknown switch: /d ,ignore\r\n" +
           NoSource,
       1},
  });
}

TEST_F(CommandLine, AnExtensionBeginningWithMakIsAMakFile) {
  WriteBytes(dir / "GAME.MAKE", "\xE6\x42");
  WriteBytes(dir / "tune.Mak1", "\xE6\x42");
  RunTable({
      {{"GAME.MAKE"}, NoSource, 1},
      {{"tune.Mak1", "/t"}, NoSource, 1},
  });
}

// Names are never cut: a name whose first 79 bytes name another file is that
// other file's name only in part. Only an error line is cut, at 255 characters.
TEST_F(CommandLine, ArgumentsAreKeptWhole) {
  const std::string long79 = std::string(75, 'g') + ".EXE";
  WriteBytes(dir / long79, Game);
  const std::string missing = "Error:  Can't find sourcefile:  ";
  RunTable({
      {{long79 + "JUNK", "/t"}, missing + long79 + "JUNK\r\nHalting!\r\n", 1},
      {{std::string(75, 'm') + ".MAK.EXE"}, missing + std::string(75, 'm') + ".MAK.EXE\r\nHalting!\r\n", 1},
      {{"/" + std::string(90, 'x')}, "Unknown switch: /" + std::string(90, 'x') + " ,ignore\r\n" + NoSource, 1},
      {{std::string(250, 'a')}, missing + std::string(255 - missing.size(), 'a') + "\r\nHalting!\r\n", 1},
  });
}

// The current directory's temporary file is never a source: the clean-up would delete it.
TEST_F(CommandLine, TheTemporaryFileIsRefusedAsSource) {
  fs::remove(dir / "GAME.EXE");
  WriteBytes(dir / "relso!.tmp", Game);
  fs::create_hard_link(dir / "relso!.tmp", dir / "LINK.EXE");
  const std::string refused = "Error:  Can't convert:  relso!.tmp\r\nHalting!\r\n";
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"relso!.tmp"},
           {"relso!.tmp", "relso!.tmp"},
           {"relso!.tmp", "OUT.EXE"},
           {"relso!.tmp", "/t"},
           {"relso!.tmp", "/r"},
           {"./relso!.tmp"},
           {"./relso!.tmp", "OUT.EXE"},
           {"LINK.EXE"},
           {"LINK.EXE", "OUT.EXE"},
           {"LINK.EXE", "/t"},
       }) {
    SCOPED_TRACE(Joined(args));
    RunResult run = RunRelso(dir.path(), args);
    EXPECT_EQ(run.output, Banner + refused);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(Listing(dir.path()), "LINK.EXE relso!.tmp");
    EXPECT_EQ(ReadBytes(dir / "relso!.tmp"), Game);
  }
}

TEST_F(CommandLine, ATemporaryFileNameElsewhereIsAnOrdinarySource) {
  fs::create_directory(dir / "sub");
  WriteBytes(dir / "sub" / "relso!.tmp", Game);
  WriteBytes(dir / "relso!.tmp", "stale");
  RunResult run = RunRelso(dir.path(), {"sub/relso!.tmp", "/t"});
  EXPECT_EQ(run.output, Banner + Simulation);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(ReadBytes(dir / "sub" / "relso!.tmp"), Game);
}

// A destination that is the source under another name is an in-place run:
// creating it would empty the source while it is read.
TEST(CommandLineInPlace, TheSourceUnderAnotherNameConvertsInPlace) {
  const std::string original = "ab\xE6\x42" "cd\xE6\x61" "ef";
  const std::string converted = "ab\xCD\x60" "cd\xCD\x61" "ef";
  const std::string report = Progress(3) + Counts(1, 1, 0) + ConvertedInPlace();
  struct Row {
    std::string dest;
    bool hardLink;
  };
  for (const Row& row : {Row{"GAME.EXE", false}, Row{"GAME", false}, Row{"./GAME.EXE", false},
                         Row{"sub/../GAME.EXE", false}, Row{"LINK.EXE", true}}) {
    SCOPED_TRACE(row.dest);
    TempDir dir;
    WriteBytes(dir / "GAME.EXE", original);
    fs::create_directory(dir / "sub");
    if (row.hardLink) fs::create_hard_link(dir / "GAME.EXE", dir / "LINK.EXE");
    RunResult run = RunRelso(dir.path(), {"GAME.EXE", row.dest});
    EXPECT_EQ(run.output, Banner + report);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(ReadBytes(dir / "GAME.BAK"), original);
    EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), converted);
    if (row.hardLink) {
      EXPECT_EQ(Listing(dir.path()), "GAME.BAK GAME.EXE LINK.EXE sub");
      // The other name still leads to the unconverted file, now the backup.
      EXPECT_EQ(ReadBytes(dir / "LINK.EXE"), original);
    } else {
      EXPECT_EQ(Listing(dir.path()), "GAME.BAK GAME.EXE sub");
    }
  }
}

TEST_F(CommandLine, ReConvertWithAMissingMakFileRestoresNothing) {
  WriteBytes(dir / "GAME.BAK", "\xE6\x43");
  RunTable({
      {{"GAME.EXE", "X.MAK", "/r"}, "Error:  Can't find makfile:  X.MAK\r\nHalting!\r\n", 1},
  });
  EXPECT_EQ(ReadBytes(dir / "GAME.BAK"), "\xE6\x43");
}
