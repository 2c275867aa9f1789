// Whole runs with files changed under them at a chosen OS call: another run
// taking relso!.tmp, a source that grows while it is read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/faulty_os.h"
#include "support/in_process.h"
#include "support/sample_game.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

// Show that a run puts in place only the file it wrote: when another run has
// put its own file under relso!.tmp before the renames, the first rename is
// undone, the run ends with "Access denied.", and the other run's file stays.
TEST(HostileRuns, AnotherRunsFileIsNeverPutInPlace) {
  TempDir dir;
  WriteBytes(dir / "GAME.EXE", Sample);
  FaultyOs os;
  os.before = [&](Call call, int n) {
    if (call == Call::Rename && n == 1) {
      fs::remove(dir / "relso!.tmp");
      WriteBytes(dir / "relso!.tmp", "another run's output");
    }
  };
  const RunResult run = RunInProcess(dir.path(), {"GAME.EXE"}, os);
  EXPECT_EQ(run.output, SampleReport + "Access denied.\r\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(Listing(dir.path()), "GAME.EXE relso!.tmp");
  EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), Sample);
  EXPECT_EQ(ReadBytes(dir / "relso!.tmp"), "another run's output");
}

// Show that a run refuses when another run takes the name between creating
// relso!.tmp and locking it, and leaves that run's file alone.
TEST(HostileRuns, AnotherRunTakesTheNameBeforeTheLock) {
  TempDir dir;
  WriteBytes(dir / "GAME.EXE", Sample);
  FaultyOs os;
  os.before = [&](Call call, int n) {
    if (call == Call::Lock && n == 1) {
      fs::remove(dir / "relso!.tmp");
      WriteBytes(dir / "relso!.tmp", "another run's output");
    }
  };
  const RunResult run = RunInProcess(dir.path(), {"GAME.EXE"}, os);
  EXPECT_EQ(run.output, Banner + "  Runing...\rAccess denied.\r\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(Listing(dir.path()), "GAME.EXE relso!.tmp");
  EXPECT_EQ(ReadBytes(dir / "relso!.tmp"), "another run's output");
}

// Show that a source that grows while it is converted ends the run like one
// that shrank (code 30), before any rename: no converted file cut to the old
// size is ever reported as a success. A partial named destination stays, as
// after any failure; relso!.tmp does not.
TEST(HostileRuns, ASourceThatGrowsIsRefused) {
  struct Row {
    std::vector<std::string> args;
    std::string listing;
  };
  for (const Row& row : {Row{{"GAME.EXE"}, "GAME.EXE"}, Row{{"GAME.EXE", "NEW"}, "GAME.EXE NEW.EXE"},
                         Row{{"GAME.EXE", "/t"}, "GAME.EXE"}}) {
    SCOPED_TRACE(row.args.back());
    TempDir dir;
    WriteBytes(dir / "GAME.EXE", Sample);
    FaultyOs os;
    os.before = [&](Call call, int n) {
      if (call == Call::Read && n == 1) std::ofstream(dir / "GAME.EXE", std::ios::binary | std::ios::app) << "more";
    };
    const RunResult run = RunInProcess(dir.path(), row.args, os);
    EXPECT_EQ(run.output, Banner + "  Runing...\r-\r\\\r|\rError No:  30\r\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(Listing(dir.path()), row.listing);
    EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), Sample + "more");
  }
}
