// Show that a fault put into the OS layer ends a run with its DOS failure line.
#include <gtest/gtest.h>

#include "support/expected_text.h"
#include "support/faulty_os.h"
#include "support/in_process.h"
#include "support/temp_dir.h"

TEST(InProcess, AFailedCreateEndsTheRunAndLeavesTheSource) {
  TempDir dir;
  WriteBytes(dir / "GAME.EXE", "\xE6\x42");
  FaultyOs os;
  os.fault = Fault{Call::Create, 1, platform::DosAccessDenied};
  RunResult run = RunInProcess(dir.path(), {"GAME.EXE"}, os);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, Banner + Progress(0) + "Access denied.\r\n");
  EXPECT_EQ(Listing(dir.path()), "GAME.EXE");
  EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), "\xE6\x42");
}
