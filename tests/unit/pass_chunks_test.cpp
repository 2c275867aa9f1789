// The chunked pass with tiny chunks, so the cases at chunk boundaries read at a glance.
#include <gtest/gtest.h>

#include <string>

#include "engine/conversion.h"
#include "engine/methods.h"
#include "fileio/fileio.h"
#include "driver/driver.h"
#include "program.h"
#include "support/temp_dir.h"

namespace {

struct PassCase {
  const char* name;
  std::string source;
  std::int64_t chunk;
  std::string converted;
  std::int64_t counts[3];
  std::string spinner;
};

struct PassResult {
  std::string written;
  std::string spinner;
};

class PassChunksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgram();
    BuildBuiltInMethods();
    ReverseMethodList();
  }
  void TearDown() override { ResetProgram(); }

  // Passes the bytes from a file through PassChunks into another file
  // (nowhere when `testOnly`); gives what was written and the spinner steps.
  PassResult Pass(const std::string& source, std::int64_t chunk, bool testOnly = false) {
    WriteBytes(dir_ / "in", source);
    const FileHandle in = OpenSource((dir_ / "in").string());
    const FileHandle out = testOnly ? -1 : CreateDest((dir_ / "out").string(), in);
    testing::internal::CaptureStdout();
    PassChunks(in, out, static_cast<std::int64_t>(source.size()), chunk);
    PassResult result{"", testing::internal::GetCapturedStdout()};
    CloseHandle(in);
    if (!testOnly) {
      CloseHandle(out);
      result.written = ReadBytes(dir_ / "out");
    }
    return result;
  }

  void ExpectCounts(const std::int64_t (&counts)[3]) {
    for (int number = 1; number <= 3; ++number) {
      SCOPED_TRACE(number);
      EXPECT_EQ(MethodNumber(number)->Count, counts[number - 1]);
    }
  }

  TempDir dir_;
};

}  // namespace

// Show that occurrences before, across, right at and after a chunk boundary are
// all found and replaced, that nothing past the file's end is compared, and
// that the output has the source's length and order.
TEST_F(PassChunksTest, Boundaries) {
  // Chunks of 4: a file of S bytes passes in S/4+1 chunks, three spinner steps each.
  const PassCase cases[] = {
      {"empty file", "", 4, "", {0, 0, 0}, "-\r\\\r|\r"},
      {"inside the first chunk", "a\xE6\x42z", 4, "a\xCD\x60z", {1, 0, 0}, "-\r\\\r|\r/\r-\r\\\r"},
      {"at the end of a chunk", "ab\xE6\x42yz", 4, "ab\xCD\x60yz", {1, 0, 0}, "-\r\\\r|\r/\r-\r\\\r"},
      {"across a boundary", "abc\xE6\x42z", 4, "abc\xCD\x60z", {1, 0, 0}, "-\r\\\r|\r/\r-\r\\\r"},
      {"at the start of a chunk", "abcd\xE6\x42", 4, "abcd\xCD\x60", {1, 0, 0}, "-\r\\\r|\r/\r-\r\\\r"},
      {"across the boundary before an empty chunk", "abc\xE6\x61\x61\x61\xE4", 4, "abc\xCD\x61\x61\x61\xE4", {0, 1, 0},
       "-\r\\\r|\r/\r-\r\\\r|\r/\r-\r"},
      {"E6 E6 42 across a boundary", "ab\xE6\xE6\x42", 4, "ab\xE6\xCD\x60", {1, 0, 0}, "-\r\\\r|\r/\r-\r\\\r"},
      {"file ends in E6 at a boundary", "abc\xE6", 4, "abc\xE6", {0, 0, 0}, "-\r\\\r|\r/\r-\r\\\r"},
      // The first chunk's 42 and 61 are still in the buffer when the last chunk holds only E6 or E4.
      {"lone last byte beside leftovers", "\x42\x61\x42\x61\xE6", 4, "\x42\x61\x42\x61\xE6", {0, 0, 0},
       "-\r\\\r|\r/\r-\r\\\r"},
      {"lone last byte E4", "\x61\x61\x61\x61\xE4", 4, "\x61\x61\x61\x61\xE4", {0, 0, 0}, "-\r\\\r|\r/\r-\r\\\r"},
      {"every occurrence across a boundary", "\xE6\x42\xE6\x61\xE4\x61", 1, "\xCD\x60\xCD\x61\xCD\x62", {1, 1, 1},
       "-\r\\\r|\r/\r-\r\\\r|\r/\r-\r\\\r|\r/\r-\r\\\r|\r/\r-\r\\\r|\r/\r-\r"},
      {"back to back over chunks of 2", "\xE6\x42\xE6\x42\xE6", 2, "\xCD\x60\xCD\x60\xE6", {2, 0, 0},
       "-\r\\\r|\r/\r-\r\\\r|\r/\r-\r"},
      {"back to back over chunks of 3", "\xE6\x42\xE6\x42\xE6\x42", 3, "\xCD\x60\xCD\x60\xCD\x60", {3, 0, 0},
       "-\r\\\r|\r/\r-\r\\\r|\r/\r-\r"},
  };
  for (const PassCase& row : cases) {
    SCOPED_TRACE(row.name);
    SetUp();
    PassResult result = Pass(row.source, row.chunk);
    EXPECT_EQ(result.written, row.converted);
    EXPECT_EQ(result.spinner, row.spinner);
    ExpectCounts(row.counts);
  }
}

// Show that occurrences are numbered in file order across boundaries: with
// "X 2" only the second OUT 42h, the one across the boundary, is replaced.
TEST_F(PassChunksTest, NumberedInFileOrder) {
  Method* first = MethodNumber(1);
  first->Selective = true;
  first->List[0] = 'X';
  first->List[1] = 2;
  PassResult result = Pass("\xE6\x42.\xE6\x42.\xE6\x42", 4);
  EXPECT_EQ(result.written, "\xE6\x42.\xCD\x60.\xE6\x42");
  ExpectCounts({3, 0, 0});
}

// Show that a test-only pass reads and scans everything, counts the same and writes nothing.
TEST_F(PassChunksTest, TestOnlyCountsTheSame) {
  PassResult result = Pass("abc\xE6\x42\xE4\x61\xE6\x61", 4, true);
  EXPECT_EQ(result.written, "");
  EXPECT_EQ(result.spinner, "-\r\\\r|\r/\r-\r\\\r|\r/\r-\r");
  ExpectCounts({1, 1, 1});
  EXPECT_FALSE(std::filesystem::exists(dir_ / "out"));
}
