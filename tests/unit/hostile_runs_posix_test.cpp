// Whole runs with files changed under them at a chosen moment: another run
// taking relso!.tmp, a source that grows while it is read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/faulty_os.h"
#include "support/forwarding_os.h"
#include "support/in_process.h"
#include "support/sample_game.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The host's services; `during` runs once, right before the run prints a text
// that starts with `line`.
class AtLine final : public ForwardingOs {
 public:
  AtLine(std::string line, std::function<void()> during) : line_(std::move(line)), during_(std::move(during)) {}
  void WriteConsole(std::string_view text) override {
    if (!done_ && text.starts_with(line_)) {
      done_ = true;
      during_();
    }
    ForwardingOs::WriteConsole(text);
  }

 private:
  std::string line_;
  std::function<void()> during_;
  bool done_ = false;
};

std::map<std::string, std::string> FilesIn(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) files[entry.path().filename().string()] = ReadBytes(entry.path());
  return files;
}

}  // namespace

// Show that two runs in one folder never share relso!.tmp, whichever has it
// first: an in-place run's own, or a destination of that name. The other run,
// started while the first writes or while it reports, ends with "Access
// denied." and changes nothing; the first completes as if it were alone.
TEST(HostileRuns, TwoRunsNeverShareRelsoTmp) {
  const std::string other = Sample + "OTHER";
  const std::string otherConverted = SampleConverted + "OTHER";
  struct Row {
    std::vector<std::string> first, second;
    std::string firstOutput;
    std::map<std::string, std::string> after;
  };
  const Row rows[] = {
      {{"GAME.EXE"},
       {"OTHER.EXE", "relso!.tmp"},
       SampleReport + ConvertedInPlace(),
       {{"GAME.BAK", Sample}, {"GAME.EXE", SampleConverted}, {"OTHER.EXE", other}}},
      {{"OTHER.EXE", "relso!.tmp"},
       {"GAME.EXE"},
       SampleReport + Created("relso!.tmp"),
       {{"GAME.EXE", Sample}, {"OTHER.EXE", other}, {"relso!.tmp", otherConverted}}},
  };
  for (const Row& row : rows) {
    // The spinner step after the first write; the first line of the report.
    for (const std::string moment : {"-\r", "Metod: 1"}) {
      SCOPED_TRACE(Joined(row.second) + " during " + Joined(row.first) + " at " + moment);
      TempDir dir, report;
      WriteBytes(dir / "GAME.EXE", Sample);
      WriteBytes(dir / "OTHER.EXE", other);
      // The second run is a process of its own, forked from the first.
      AtLine os(moment, [&] {
        const RunResult second = RunInProcess(dir.path(), row.second, platform::NativeOs());
        WriteBytes(report / "output", second.output);
        WriteBytes(report / "exit", std::to_string(second.exitCode));
      });
      const RunResult run = RunInProcess(dir.path(), row.first, os);
      EXPECT_EQ(ReadBytes(report / "output"), Banner + "  Runing...\rAccess denied.\r\n");
      EXPECT_EQ(ReadBytes(report / "exit"), "1");
      EXPECT_EQ(run.output, row.firstOutput);
      EXPECT_EQ(run.exitCode, 0);
      EXPECT_EQ(FilesIn(dir.path()), row.after);
    }
  }
}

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
