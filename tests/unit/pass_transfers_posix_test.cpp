// The calls the chunked pass makes: one read, one write and one console write a transfer.
#include <gtest/gtest.h>

#include <string>

#include "driver/driver.h"
#include "engine/conversion.h"
#include "engine/methods.h"
#include "fileio/fileio.h"
#include "platform/platform.h"
#include "program.h"
#include "support/faulty_os.h"
#include "support/temp_dir.h"

// Show that a transfer of several chunks is one read, one write and one
// console write with every spinner step of its chunks: a file of 21 bytes in
// chunks of 4 has six chunks, in transfers of 4 + 2 chunks or of 3 + 3.
TEST(PassTransfers, OneReadWriteAndConsoleWriteATransfer) {
  const std::string source = "ab\xE6\x42" "cdefgh\xE6\x61" "ijklmn\xE4\x61" "op";
  for (std::int64_t perTransfer : {4, 3}) {
    SCOPED_TRACE(perTransfer);
    ResetProgram();
    BuildBuiltInMethods();
    ReverseMethodList();
    TempDir dir;
    WriteBytes(dir / "in", source);
    const FileHandle in = OpenSource((dir / "in").string());
    const FileHandle out = CreateDest((dir / "out").string(), in);
    FaultyOs counting;
    platform::UseOs(&counting);
    testing::internal::CaptureStdout();
    PassChunks(in, out, static_cast<std::int64_t>(source.size()), 4, perTransfer);
    const std::string spinner = testing::internal::GetCapturedStdout();
    platform::UseOs(nullptr);
    CloseHandle(in);
    CloseHandle(out);
    EXPECT_EQ(ReadBytes(dir / "out"), "ab\xCD\x60" "cdefgh\xCD\x61" "ijklmn\xCD\x62" "op");
    EXPECT_EQ(spinner, "-\r\\\r|\r/\r-\r\\\r|\r/\r-\r\\\r|\r/\r-\r\\\r|\r/\r-\r\\\r");
    EXPECT_EQ(counting.Calls(Call::Read), 2);
    EXPECT_EQ(counting.Calls(Call::Write), 2);
    EXPECT_EQ(counting.consoleWrites, 2);
    ResetProgram();
  }
}
