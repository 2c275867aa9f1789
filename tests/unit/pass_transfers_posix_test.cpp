// The calls the chunked pass makes: one read, one write and one console write a transfer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "driver/driver.h"
#include "engine/conversion.h"
#include "engine/methods.h"
#include "fileio/fileio.h"
#include "platform/platform.h"
#include "program.h"
#include "support/child_process.h"
#include "support/faulty_os.h"
#include "support/forwarding_os.h"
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

namespace {

// The host's services, with a disk that holds only `holds` more bytes and a
// source of which only `has` bytes can still be read.
class LimitedOs final : public ForwardingOs {
 public:
  std::size_t holds = SIZE_MAX;
  std::size_t has = SIZE_MAX;

  int Read(platform::FileHandle handle, void* buffer, std::size_t count, std::size_t& done) override {
    const std::size_t allowed = std::min(count, has);
    const int code = Forwarded().Read(handle, buffer, allowed, done);
    has -= done;
    return code != platform::DosOk ? code : done < count ? platform::DosReadFault : platform::DosOk;
  }
  int Write(platform::FileHandle handle, const void* buffer, std::size_t count, std::size_t& done) override {
    const std::size_t allowed = std::min(count, holds);
    const int code = Forwarded().Write(handle, buffer, allowed, done);
    holds -= done;
    return code != platform::DosOk ? code : done < count ? platform::DosDiskFull : platform::DosOk;
  }
};

struct Outcome {
  RunResult run;
  std::string dest;
};

// The pass over the source in a child, on a disk and a source so limited.
Outcome PassLimited(const std::string& source, std::int64_t perTransfer, std::size_t holds, std::size_t has) {
  TempDir dir;
  WriteBytes(dir / "in", source);
  Outcome outcome;
  outcome.run = RunInChild(dir.path(), [&] {
    LimitedOs os;
    os.holds = holds;
    os.has = has;
    platform::UseOs(&os);
    ResetProgram();
    BuildBuiltInMethods();
    ReverseMethodList();
    const FileHandle in = OpenSource("in");
    const FileHandle out = CreateDest("out", in);
    PassChunks(in, out, static_cast<std::int64_t>(source.size()), 4, perTransfer);
    CloseHandle(in);
    CloseHandle(out);
  });
  outcome.dest = ReadBytes(dir / "out");
  return outcome;
}

}  // namespace

// Show that a write or a read that stops at any byte ends the pass exactly as
// a pass one chunk at a time (transfers of one chunk) ends it: the same spinner
// steps before the DOS line, the same exit code and the same bytes stored.
TEST(PassTransfers, AStoppedTransferEndsAsChunkByChunk) {
  const std::string source = "ab\xE6\x42" "cdefgh\xE6\x61" "ijklmn\xE4\x61" "op";
  for (std::size_t limit = 0; limit <= source.size(); ++limit) {
    for (bool diskFull : {true, false}) {
      const std::size_t holds = diskFull ? limit : SIZE_MAX;
      const std::size_t has = diskFull ? SIZE_MAX : limit;
      const Outcome reference = PassLimited(source, 1, holds, has);
      for (std::int64_t perTransfer : {4, 3}) {
        SCOPED_TRACE((diskFull ? "disk holds " : "source has ") + std::to_string(limit) + " bytes, " +
                     std::to_string(perTransfer) + " chunks a transfer");
        const Outcome got = PassLimited(source, perTransfer, holds, has);
        EXPECT_EQ(got.run.exitCode, reference.run.exitCode);
        EXPECT_EQ(got.run.output, reference.run.output);
        EXPECT_EQ(got.dest, reference.dest);
      }
    }
  }
}
