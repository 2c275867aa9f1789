// Whole conversion runs of the built program where POSIX links and file systems matter.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/expected_text.h"
#include "support/run_relso.h"
#include "support/sample_game.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

// Show that an old link named relso!.tmp never leads an in-place run's output
// into another file: the file it points at keeps its bytes, a dangling link's
// target is never created, and the link itself is gone afterwards.
TEST(Conversion, OldTempLinkIsNotWrittenThrough) {
  enum class Kind { Symlink, HardLink, Dangling, Leftover };
  struct Row {
    const char* name;
    Kind kind;
    std::string bytes;
    std::string expected;
    std::string listing;
  };
  const std::string converted = SampleReport + ConvertedInPlace();
  const std::string nothing = Banner + Progress(3) + Counts(0, 0, 0) + NothingFound;
  const Row rows[] = {
      {"symbolic link, success", Kind::Symlink, Sample, converted, "GAME.BAK GAME.EXE OTHER.TXT"},
      {"hard link, success", Kind::HardLink, Sample, converted, "GAME.BAK GAME.EXE OTHER.TXT"},
      {"dangling link, success", Kind::Dangling, Sample, converted, "GAME.BAK GAME.EXE OTHER.TXT"},
      {"leftover of an earlier run", Kind::Leftover, Sample, converted, "GAME.BAK GAME.EXE OTHER.TXT"},
      {"symbolic link, nothing found", Kind::Symlink, "no sound", nothing, "GAME.EXE OTHER.TXT"},
      {"hard link, nothing found", Kind::HardLink, "no sound", nothing, "GAME.EXE OTHER.TXT"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir dir;
    WriteBytes(dir / "GAME.EXE", row.bytes);
    WriteBytes(dir / "OTHER.TXT", "precious");
    if (row.kind == Kind::Symlink) fs::create_symlink("OTHER.TXT", dir / "relso!.tmp");
    if (row.kind == Kind::HardLink) fs::create_hard_link(dir / "OTHER.TXT", dir / "relso!.tmp");
    if (row.kind == Kind::Dangling) fs::create_symlink("sub/MISSING.TXT", dir / "relso!.tmp");
    if (row.kind == Kind::Dangling) fs::create_directory(dir / "sub");
    if (row.kind == Kind::Leftover) WriteBytes(dir / "relso!.tmp", "an old and much longer partial output");
    RunResult run = RunRelso(dir.path(), {"GAME.EXE"});
    if (row.kind == Kind::Dangling) {
      EXPECT_EQ(Listing(dir / "sub"), "");
      fs::remove(dir / "sub");
    }
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, row.expected);
    EXPECT_EQ(Listing(dir.path()), row.listing);
    EXPECT_EQ(ReadBytes(dir / "OTHER.TXT"), "precious");
    EXPECT_EQ(fs::hard_link_count(dir / "OTHER.TXT"), 1u);
    EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), row.bytes == Sample ? SampleConverted : row.bytes);
  }
}

// Show that when the source lies on another file system than the current
// directory, the second rename of an in-place run fails with code 17 and the
// first is undone: the source keeps its name and bytes, no backup is left, and
// the relso!.tmp written in the current directory is deleted.
TEST(Conversion, SecondRenameToAnotherDeviceIsUndone) {
  TempDir sourceDir;
  struct stat here {}, there {};
  if (stat(sourceDir.path().c_str(), &here) != 0 || stat("/dev/shm", &there) != 0 || here.st_dev == there.st_dev)
    GTEST_SKIP() << "/dev/shm is not another file system here";
  const fs::path work = fs::path("/dev/shm") / ("relso-test-" + std::to_string(getpid()));
  std::error_code error;
  if (!fs::create_directory(work, error)) GTEST_SKIP() << "cannot make a directory in /dev/shm";
  WriteBytes(sourceDir / "GAME.EXE", Sample);
  const std::string source = (fs::relative(sourceDir.path(), work) / "GAME.EXE").string();
  RunResult run = RunRelso(work, {source});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, SampleReport + "Error No:  17\r\n");
  EXPECT_EQ(Listing(sourceDir.path()), "GAME.EXE");
  EXPECT_EQ(ReadBytes(sourceDir / "GAME.EXE"), Sample);
  EXPECT_EQ(Listing(work), "");
  fs::remove_all(work);
}
