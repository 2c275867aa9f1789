// Show that /r puts the backup back in place of the converted file, and refuses,
// touching nothing, when it cannot be sure the backup belongs to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/expected_text.h"
#include "support/run_relso.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

const std::string Converted = "\xCD\x60\x90\xCD\x61";
const std::string Original = "\xE6\x42\x90\xE6\x61";

}  // namespace

// Files of one game that differ only after a dot of their own keep separate
// backups, and the backup lies beside its file.
TEST(Restore, RoundTripInADottedDirectory) {
  TempDir dir;
  fs::create_directory(dir / "sub.d");
  WriteBytes(dir / "sub.d" / "game.v2.exe", Original);
  WriteBytes(dir / "sub.d" / "game.v3.exe", "v3 \xE6\x42");

  RunResult convert = RunRelso(dir.path(), {"sub.d/game.v2.exe"});
  EXPECT_EQ(convert.exitCode, 0);
  EXPECT_EQ(convert.output,
            Banner + Progress(3) + Counts(1, 1, 0) + ConvertedInPlace("sub.d/game.v2.exe", "sub.d/game.v2.BAK"));
  EXPECT_EQ(Listing(dir.path()), "sub.d");
  EXPECT_EQ(Listing(dir / "sub.d"), "game.v2.BAK game.v2.exe game.v3.exe");
  EXPECT_EQ(ReadBytes(dir / "sub.d" / "game.v2.exe"), Converted);

  RunResult restore = RunRelso(dir.path(), {"/r", "sub.d/game.v2.exe"});
  EXPECT_EQ(restore.exitCode, 0);
  EXPECT_EQ(restore.output, Banner + Restored("sub.d/game.v2.exe", "sub.d/game.v2.BAK"));
  EXPECT_EQ(Listing(dir / "sub.d"), "game.v2.exe game.v3.exe");
  EXPECT_EQ(ReadBytes(dir / "sub.d" / "game.v2.exe"), Original);
  EXPECT_EQ(ReadBytes(dir / "sub.d" / "game.v3.exe"), "v3 \xE6\x42");
}

TEST(Restore, ASourceWithoutExtension) {
  TempDir dir;
  WriteBytes(dir / "GAME", Converted);
  WriteBytes(dir / "GAME.BAK", Original);
  RunResult run = RunRelso(dir.path(), {"GAME", "/r"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, Banner + Restored("GAME", "GAME.BAK"));
  EXPECT_EQ(Listing(dir.path()), "GAME");
  EXPECT_EQ(ReadBytes(dir / "GAME"), Original);
}

TEST(Restore, RefusalsTouchNothing) {
  struct Row {
    std::vector<std::string> args;
    std::string output;  // after the banner
  };
  const std::string bakfile = "Error:  Can't ReConvert bakfile, use other extention:  ";
  const Row rows[] = {
      {{"GAME.BAK", "/r"}, bakfile + "GAME.???  !\r\nHalting!\r\n"},
      {{"play.bak", "/r"}, bakfile + "play.???  !\r\nHalting!\r\n"},
      {{"Tune.Bak", "-R"}, bakfile + "Tune.???  !\r\nHalting!\r\n"},
      {{"/r", "sub.d/x.y.bAK"}, bakfile + "sub.d/x.y.???  !\r\nHalting!\r\n"},
      {{"OTHER.EXE", "/r"}, "Error:  Can't find bakfile: OTHER.BAK , ReConversion impossible\r\nHalting!\r\n"},
      {{"LONG.EXE", "/r"}, "Error: LONG.EXE and LONG.BAK are different size,  Can't ReConvert.\r\nHalting!\r\n"},
      {{"SHORT.EXE", "/r"}, "Error: SHORT.EXE and SHORT.BAK are different size,  Can't ReConvert.\r\nHalting!\r\n"},
      {{"DIR.EXE", "/r"}, "Error:  Can't find bakfile: DIR.BAK , ReConversion impossible\r\nHalting!\r\n"},
  };
  TempDir dir;
  WriteBytes(dir / "GAME.BAK", Original);
  WriteBytes(dir / "play.bak", Original);
  WriteBytes(dir / "Tune.Bak", Original);
  WriteBytes(dir / "GAME.EXE", Converted);
  fs::create_directory(dir / "sub.d");
  WriteBytes(dir / "sub.d" / "x.y.bAK", Original);
  WriteBytes(dir / "OTHER.EXE", Converted);
  // A backup one byte longer, and one byte shorter, than the converted file.
  WriteBytes(dir / "LONG.EXE", Converted);
  WriteBytes(dir / "LONG.BAK", Original + "x");
  WriteBytes(dir / "SHORT.EXE", Converted);
  WriteBytes(dir / "SHORT.BAK", Original.substr(1));
  // A directory is no backup.
  WriteBytes(dir / "DIR.EXE", Converted);
  fs::create_directory(dir / "DIR.BAK");
  const std::string listing = Listing(dir.path());
  for (const Row& row : rows) {
    SCOPED_TRACE(Joined(row.args));
    RunResult run = RunRelso(dir.path(), row.args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, Banner + row.output);
    EXPECT_EQ(Listing(dir.path()), listing);
    EXPECT_EQ(Listing(dir / "sub.d"), "x.y.bAK");
    for (const char* name : {"GAME.EXE", "OTHER.EXE", "LONG.EXE", "SHORT.EXE", "DIR.EXE"})
      EXPECT_EQ(ReadBytes(dir / name), Converted) << name;
    EXPECT_EQ(ReadBytes(dir / "GAME.BAK"), Original);
    EXPECT_EQ(ReadBytes(dir / "LONG.BAK"), Original + "x");
    EXPECT_EQ(ReadBytes(dir / "SHORT.BAK"), Original.substr(1));
  }
}

// A restore reads no other switch: /t, /l, a MAK file and a destination change nothing.
TEST(Restore, OtherSwitchesAndNamesAreIgnored) {
  const std::vector<std::vector<std::string>> rows = {
      {"/t", "/r", "GAME.EXE"},
      {"GAME.EXE", "/r", "/s"},
      {"GAME.EXE", "NEW.EXE", "C.MAK", "/t", "/r"},
      {"/l", "GAME.EXE", "/r"},
  };
  for (const std::vector<std::string>& args : rows) {
    SCOPED_TRACE(Joined(args));
    TempDir dir;
    WriteBytes(dir / "GAME.EXE", Converted);
    WriteBytes(dir / "GAME.BAK", Original);
    WriteBytes(dir / "C.MAK", "m1 -\r\n");
    RunResult run = RunRelso(dir.path(), args);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, Banner + Restored());
    EXPECT_EQ(Listing(dir.path()), "C.MAK GAME.EXE");
    EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), Original);
  }
}

// A read-only converted file is restored as well, and the delete changes no
// other file: a second name of the same file keeps it read-only.
TEST(Restore, AReadOnlyConvertedFile) {
  TempDir dir;
  WriteBytes(dir / "GAME.EXE", Converted);
  WriteBytes(dir / "GAME.BAK", Original);
  fs::permissions(dir / "GAME.EXE", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::create_hard_link(dir / "GAME.EXE", dir / "KEEP.EXE");

  RunResult run = RunRelso(dir.path(), {"GAME.EXE", "/r"});

  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, Banner + Restored());
  EXPECT_EQ(Listing(dir.path()), "GAME.EXE KEEP.EXE");
  EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), Original);
  EXPECT_EQ(ReadBytes(dir / "KEEP.EXE"), Converted);
  EXPECT_EQ(fs::status(dir / "KEEP.EXE").permissions() & fs::perms::owner_write, fs::perms::none);
}
