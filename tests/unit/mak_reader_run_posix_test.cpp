// A MAK file that cannot be opened or read, on a faulty OS layer: the DOS
// failure line and exit code 1 before anything is converted.
#include <gtest/gtest.h>

#include <string>

#include "support/expected_text.h"
#include "support/faulty_os.h"
#include "support/in_process.h"
#include "support/temp_dir.h"

TEST(MakReaderRun, AnUnreadableFileEndsTheRunWithTheDosFailure) {
  const Fault faults[] = {
      {Call::Open, 1, platform::DosAccessDenied},
      {Call::Read, 1, platform::DosAccessDenied},
      {Call::Read, 1, platform::DosGeneralFailure},
  };
  const char* lines[] = {"Access denied.\r\n", "Access denied.\r\n", "Error No:  31\r\n"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(lines[i]);
    TempDir dir;
    WriteBytes(dir / "GAME.EXE", "\xE6\x42\xE6\x61");
    WriteBytes(dir / "C.MAK", "m1 X 1\r\n");
    FaultyOs os;
    os.fault = faults[i];
    RunResult run = RunInProcess(dir.path(), {"GAME.EXE", "C.MAK"}, os);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, Banner + lines[i]);
    EXPECT_EQ(Listing(dir.path()), "C.MAK GAME.EXE");
    EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), "\xE6\x42\xE6\x61");
    EXPECT_EQ(os.Calls(Call::Create), 0);
  }
}
