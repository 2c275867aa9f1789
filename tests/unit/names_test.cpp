// The name functions and the file names the command line derives from them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver/names.h"
#include "program.h"
#include "support/temp_dir.h"

namespace {

// One row of the name table: the name given, the extension ExtensionOf must return, and the base
// name BaseNameOf must return.
struct NameCase {
  const char* name;
  const char* extension;
  const char* base;
};

}  // namespace

// Only the last path component counts, after a "/" or a "\"; the base name is
// cut at that component's last dot, directory part included.
TEST(Names, ExtensionAndBaseName) {
  // The extension keeps the dot and at most three characters after it, upper-cased, so "GAME.EXEC"
  // gives ".EXE". A last component without a dot, as in "out.d/new", gives an empty extension and
  // the whole name as base.
  const NameCase cases[] = {
      {"game.exe", ".EXE", "game"},
      {"GAME.EXEC", ".EXE", "GAME"},
      {"GAME.", ".", "GAME"},
      {"GAME", "", "GAME"},
      {"game.com", ".COM", "game"},
      {"Game.Bak", ".BAK", "Game"},
      {"GAME.MAKE", ".MAK", "GAME"},
      {"x.mAk", ".MAK", "x"},
      {"run.e1-z", ".E1-", "run"},
      {"relso!.tmp", ".TMP", "relso!"},
      {"game.v2.exe", ".EXE", "game.v2"},
      {"GAME.tar.gz", ".GZ", "GAME.tar"},
      {"./GAME.EXE", ".EXE", "./GAME"},
      {"../game.com", ".COM", "../game"},
      {"..\\GAME.EXE", ".EXE", "..\\GAME"},
      {"out.d/new", "", "out.d/new"},
      {"out.d/new.exe", ".EXE", "out.d/new"},
      {"C:\\GAMES.V2\\PLAY.EXE", ".EXE", "C:\\GAMES.V2\\PLAY"},
      {"C:\\OUT.D\\NEW", "", "C:\\OUT.D\\NEW"},
      {"a.b/c.d\\e", "", "a.b/c.d\\e"},
      {"a.b\\c.d/e", "", "a.b\\c.d/e"},
      {"dir.x/", "", "dir.x/"},
      {"sub.bak/GAME", "", "sub.bak/GAME"},
      {"", "", ""},
      // UTF-8: three characters, never part of one; only a to z change case.
      {"игра.ехе", ".ехе", "игра"},
      {"a.āāāā", ".āāā", "a"},
      {"遊戲.com", ".COM", "遊戲"},
      {"x.e\xAD\xAD\xAD\xAD\xADxe", ".E\xAD\xAD\xAD\xAD\xADX", "x"},
  };
  // SCOPED_TRACE names the failing row, since many rows share these two checks.
  for (const NameCase& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ExtensionOf(row.name), row.extension);
    EXPECT_EQ(BaseNameOf(row.name), row.base);
  }
}

namespace {

// The words handed to ParseArguments, and the four fields of Program they must leave set.
struct DerivedCase {
  std::vector<std::string> words;
  const char* destName;
  bool inPlace;
  const char* backupName;
  const char* defaultExt;
};

// Runs the argument reading in a directory holding the files the rows name.
class DerivedNames : public ::testing::Test {
 protected:
  // The files must exist because the argument reading looks up the source. The working directory
  // moves into the temporary one so that relative names resolve there; the old one is saved first
  // so TearDown can return to it.
  void SetUp() override {
    ResetProgram();
    for (const char* file : {"game.exe", "GAME.EXE", "game.com", "GAME", "game.v2.exe"})
      WriteBytes(dir / file, "\xE6\x42");
    std::filesystem::create_directory(dir / "sub.d");
    WriteBytes(dir / "sub.d" / "PLAY.EXE", "1234567");
    home = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
  }
  void TearDown() override {
    std::filesystem::current_path(home);
    ResetProgram();
  }

  // TempDir is destroyed after TearDown has restored the working directory, so the directory is
  // never current while it is removed.
  TempDir dir;
  std::filesystem::path home;
};

}  // namespace

TEST_F(DerivedNames, DestinationAndBackup) {
  // A destination that names the source itself, such as "GAME" or "./GAME.EXE" for GAME.EXE,
  // counts as in place and writes to "relso!.tmp". A destination without an extension takes the
  // source's, so "NEW" becomes "NEW.EXE". The backup is always the base name plus ".BAK".
  const DerivedCase cases[] = {
      {{"game.exe"}, "relso!.tmp", true, "game.BAK", ".EXE"},
      {{"GAME.EXE", "NEW"}, "NEW.EXE", false, "GAME.BAK", ".EXE"},
      {{"game.com", "new"}, "new.COM", false, "game.BAK", ".COM"},
      {{"GAME", "NEW"}, "NEW", false, "GAME.BAK", ""},
      {{"GAME.EXE", "GAME.EXE"}, "relso!.tmp", true, "GAME.BAK", ".EXE"},
      {{"GAME.EXE", "GAME"}, "relso!.tmp", true, "GAME.BAK", ".EXE"},
      {{"GAME.EXE", "./GAME.EXE"}, "relso!.tmp", true, "GAME.BAK", ".EXE"},
      {{"./GAME.EXE"}, "relso!.tmp", true, "./GAME.BAK", ".EXE"},
      {{"game.v2.exe"}, "relso!.tmp", true, "game.v2.BAK", ".EXE"},
      {{"sub.d/PLAY.EXE", "out.d/new"}, "out.d/new.EXE", false, "sub.d/PLAY.BAK", ".EXE"},
      {{"/t", "GAME.EXE", "NEW.COM"}, "NEW.COM", false, "GAME.BAK", ".EXE"},
  };
  for (const DerivedCase& row : cases) {
    SCOPED_TRACE(row.words[0] + (row.words.size() > 1 ? " " + row.words[1] : ""));
    // ParseArguments writes into the shared Program, so each row starts from a reset to keep
    // earlier flags and names from carrying over.
    ResetProgram();
    ParseArguments(row.words);
    EXPECT_EQ(Program.DestName, row.destName);
    EXPECT_EQ(Program.InPlace, row.inPlace);
    EXPECT_EQ(Program.BackupName, row.backupName);
    EXPECT_EQ(Program.DefaultExt, row.defaultExt);
  }
}

// 7 is the length of "1234567", which SetUp wrote to sub.d/PLAY.EXE.
TEST_F(DerivedNames, SourceSizeIsTakenFromTheFoundFile) {
  ParseArguments({"sub.d/PLAY.EXE"});
  EXPECT_EQ(Program.SourceName, "sub.d/PLAY.EXE");
  EXPECT_EQ(Program.SourceSize, 7);
  EXPECT_FALSE(Program.MakGiven);
}

// Only the letter after "-" or "/" decides the switch, and case is ignored, so "/Low" sets
// LowOnly. A switch placed after the file name still counts.
TEST_F(DerivedNames, SwitchesSetTheirFlagsWhateverFollowsTheLetter) {
  ParseArguments({"-T", "/Low", "-reconvert", "GAME.EXE"});
  EXPECT_TRUE(Program.TestOnly);
  EXPECT_TRUE(Program.LowOnly);
  EXPECT_TRUE(Program.ReConvert);
  ResetProgram();
  ParseArguments({"GAME.EXE", "/test"});
  EXPECT_TRUE(Program.TestOnly);
  EXPECT_FALSE(Program.LowOnly);
  EXPECT_FALSE(Program.ReConvert);
}
