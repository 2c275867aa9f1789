// Whole conversion runs on an OS layer that fails on purpose: free space, full disk, short reads, renames.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/expected_text.h"
#include "support/faulty_os.h"
#include "support/in_process.h"
#include "support/sample_game.h"
#include "support/temp_dir.h"

// Show that too little free space refuses the run with its three lines and the
// figure (size + 500) / 1000 + 1; equal space passes; an unknown drive (-1)
// refuses even an empty file; a test-only run is never refused for space.
TEST(ConversionRun, FreeSpace) {
  struct Row {
    std::size_t size;
    std::int64_t free;
    std::vector<std::string> args;
    std::string expected;
    int exitCode;
  };
  const std::string refused = "Error: insufficient disk space. \r\n";
  const Row rows[] = {
      {64000, 63999, {"GAME.EXE"}, Banner + refused + "You need at least     65 Kb.\r\nHalting! \r\n", 1},
      {1499, 1498, {"GAME.EXE"}, Banner + refused + "You need at least      2 Kb.\r\nHalting! \r\n", 1},
      {1500, 0, {"GAME.EXE"}, Banner + refused + "You need at least      3 Kb.\r\nHalting! \r\n", 1},
      {0, -1, {"GAME.EXE"}, Banner + refused + "You need at least      1 Kb.\r\nHalting! \r\n", 1},
      {999500, 0, {"GAME.EXE"}, Banner + refused + "You need at least   1001 Kb.\r\nHalting! \r\n", 1},
      {64000, 64000, {"GAME.EXE"}, Banner + Progress(6) + Counts(1, 0, 0) + ConvertedInPlace(), 0},
      {64000, -1, {"GAME.EXE", "/t"}, Banner + Progress(6) + Counts(1, 0, 0) + SimulationOnly, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.size) + " bytes, free " + std::to_string(row.free));
    TempDir dir;
    std::string source(row.size, 'A');
    if (row.size >= 2) source.replace(0, 2, "\xE6\x42");
    WriteBytes(dir / "GAME.EXE", source);
    FaultyOs os;
    os.freeSpace = row.free;
    RunResult run = RunInProcess(dir.path(), row.args, os);
    EXPECT_EQ(run.exitCode, row.exitCode);
    EXPECT_EQ(run.output, row.expected);
    if (row.exitCode == 0 && row.args.size() == 1) {
      EXPECT_EQ(Listing(dir.path()), "GAME.BAK GAME.EXE");
      EXPECT_EQ(ReadBytes(dir / "GAME.BAK"), source);
    } else {
      EXPECT_EQ(Listing(dir.path()), "GAME.EXE");
      EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), source);
    }
  }
}

// Show that sizes of 2 GiB and more are compared as 64-bit numbers: one byte
// short of the space is refused, and the figure widens its field.
TEST(ConversionRun, FreeSpaceOfALargeFile) {
  TempDir dir;
  const std::uintmax_t size = (std::uintmax_t{1} << 31) + 5;
  WriteBytes(dir / "GAME.EXE", "");
  std::filesystem::resize_file(dir / "GAME.EXE", size);
  FaultyOs os;
  os.freeSpace = static_cast<std::int64_t>(size) - 1;
  RunResult run = RunInProcess(dir.path(), {"GAME.EXE"}, os);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, Banner +
                            "Error: insufficient disk space. \r\n"
                            "You need at least 2147485 Kb.\r\n"
                            "Halting! \r\n");
  EXPECT_EQ(Listing(dir.path()), "GAME.EXE");
  EXPECT_EQ(std::filesystem::file_size(dir / "GAME.EXE"), size);
}

namespace {

// `count` spinner steps from the first glyph on.
std::string Steps(int count) {
  static const char* const glyphs[] = {"-\r", "\\\r", "|\r", "/\r"};
  std::string steps;
  for (int step = 0; step < count; ++step) steps += glyphs[step % 4];
  return steps;
}

}  // namespace

// Show that a short transfer or a failed flush ends the run with its DOS line
// and exit code 1, before any rename: the source keeps its name and bytes, a
// partial relso!.tmp is deleted (a full disk is not left full), and a partly
// written named destination stays. A transfer of four chunks is read, scanned
// (three spinner steps a chunk) and written as one.
TEST(ConversionRun, TransferFailuresLeaveTheSource) {
  struct Row {
    const char* name;
    Fault fault;
    std::vector<std::string> args;
    std::string expected;
    std::string listing;
  };
  const std::string running = Banner + "  Runing...\r";
  // The console and the files end as a pass one chunk at a time would leave
  // them: a half-stored write or a half read stops after the chunk it reached.
  const Row rows[] = {
      // Half of the first transfer's 255,999 bytes: chunks 1 and 2 stored, the third's write fails.
      {"disk full on the first write", {Call::Write, 1, platform::DosDiskFull, true}, {"GAME.EXE"},
       running + Steps(9) + "Error No:  39\r\n", "GAME.EXE"},
      // Disk full at byte 383,999: chunk 7's write fails.
      {"disk full on the second write", {Call::Write, 2, platform::DosDiskFull, true}, {"GAME.EXE"},
       running + Steps(21) + "Error No:  39\r\n", "GAME.EXE"},
      {"disk full writing a named destination", {Call::Write, 2, platform::DosDiskFull, true}, {"GAME.EXE", "NEW"},
       running + Steps(21) + "Error No:  39\r\n", "GAME.EXE NEW.EXE"},
      // 128,000 bytes arrive: two whole chunks, then the third's read fails.
      {"the file shrank in the first read", {Call::Read, 1, platform::DosReadFault, true}, {"GAME.EXE"},
       running + Steps(6) + "Error No:  30\r\n", "GAME.EXE"},
      {"the file shrank before the third read", {Call::Read, 3, platform::DosReadFault, true}, {"GAME.EXE"},
       running + Steps(24) + "Error No:  30\r\n", "GAME.EXE"},
      {"a short read in a test-only run", {Call::Read, 2, platform::DosReadFault, true}, {"GAME.EXE", "/t"},
       running + Steps(18) + "Error No:  30\r\n", "GAME.EXE"},
      {"a read that fails at once", {Call::Read, 2, platform::DosGeneralFailure}, {"GAME.EXE"},
       running + Steps(12) + "Error No:  31\r\n", "GAME.EXE"},
      {"the flush of the converted file fails", {Call::Commit, 1, platform::DosDiskFull}, {"GAME.EXE"},
       running + Steps(27) + "Error No:  39\r\n", "GAME.EXE"},
  };
  // Three transfers: 256,000 + 256,000 + 1 bytes, in 4 + 4 + 1 chunks.
  std::string source(512001, 'A');
  source.replace(0, 2, "\xE6\x42");
  source.replace(511999, 2, "\xE6\x61");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir dir;
    WriteBytes(dir / "GAME.EXE", source);
    FaultyOs os;
    os.fault = row.fault;
    RunResult run = RunInProcess(dir.path(), row.args, os);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, row.expected);
    EXPECT_EQ(Listing(dir.path()), row.listing);
    EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), source);
  }
}

// Show that a failing rename at the end of an in-place run loses nothing: the
// source keeps its name and bytes (the first rename undone when the second
// fails), and neither a backup nor relso!.tmp is left.
TEST(ConversionRun, FailingRenames) {
  struct Row {
    const char* name;
    Fault fault;
    std::string line;
  };
  const Row rows[] = {
      {"first rename refused", {Call::Rename, 1, platform::DosAccessDenied}, "Access denied.\r\n"},
      {"second rename to another drive", {Call::Rename, 2, platform::DosNotSameDevice}, "Error No:  17\r\n"},
      {"second rename refused", {Call::Rename, 2, platform::DosAccessDenied}, "Access denied.\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir dir;
    WriteBytes(dir / "GAME.EXE", Sample);
    FaultyOs os;
    os.fault = row.fault;
    RunResult run = RunInProcess(dir.path(), {"GAME.EXE"}, os);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, SampleReport + row.line);
    EXPECT_EQ(Listing(dir.path()), "GAME.EXE");
    EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), Sample);
  }
}

// Show that a failing final clean-up comes after the whole report and gives exit code 1.
TEST(ConversionRun, FailingCleanUp) {
  TempDir dir;
  WriteBytes(dir / "GAME.EXE", Sample);
  WriteBytes(dir / "relso!.tmp", "left over");
  FaultyOs os;
  os.fault = Fault{Call::Delete, 1, platform::DosAccessDenied};
  RunResult run = RunInProcess(dir.path(), {"GAME.EXE", "/t"}, os);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, SampleReport + SimulationOnly + "Access denied.\r\n");
  EXPECT_EQ(Listing(dir.path()), "GAME.EXE relso!.tmp");
  EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), Sample);
}
