// The chunked pass with tiny chunks, so the cases at chunk boundaries read at a glance.
#include <gtest/gtest.h>

#include <string>

#include "engine/conversion.h"
#include "engine/methods.h"
#include "engine/scan.h"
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
  PassResult Pass(const std::string& source, std::int64_t chunk, bool testOnly = false,
                  std::int64_t perTransfer = ChunksPerTransfer) {
    WriteBytes(dir_ / "in", source);
    const FileHandle in = OpenSource((dir_ / "in").string());
    const FileHandle out = testOnly ? -1 : CreateDest((dir_ / "out").string(), in);
    testing::internal::CaptureStdout();
    PassChunks(in, out, static_cast<std::int64_t>(source.size()), chunk, perTransfer);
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
// that the output has the source's length and order, whether a transfer holds
// one chunk or several.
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
  for (const PassCase& row : cases)
    for (std::int64_t perTransfer : {1, 2, 3}) {
      SCOPED_TRACE(std::string(row.name) + ", chunks a transfer: " + std::to_string(perTransfer));
      SetUp();
      PassResult result = Pass(row.source, row.chunk, false, perTransfer);
      EXPECT_EQ(result.written, row.converted);
      EXPECT_EQ(result.spinner, row.spinner);
      ExpectCounts(row.counts);
    }
}

// Show that methods that cannot share one pass keep the order of the first
// design, every method over a chunk before the next chunk: a three-byte
// method that turns "E6 42" into ".E6" makes the next "42" an occurrence of
// method 1 only within its chunk, so the result depends on the chunks, and a
// transfer of several chunks must not change it.
TEST_F(PassChunksTest, MethodsThatCannotShareGoChunkByChunk) {
  MethodTemplate shift;
  shift.TemplateLen = 3;
  const char* search = "\xE6\x42\x42";
  const char* replace = ".\xE6\x42";
  for (int slot = 1; slot <= 3; ++slot) {
    shift.Search[slot] = static_cast<std::uint8_t>(search[slot - 1]);
    shift.Replace[slot] = static_cast<std::uint8_t>(replace[slot - 1]);
  }
  const std::string source = "a\xE6\x42\x42" "b\xE6\x42\x42\xE6\x42\x42" "z";
  std::string expected;
  for (std::int64_t perTransfer : {1, 2, 4}) {
    SCOPED_TRACE(perTransfer);
    SetUp();
    CreateMethod(shift);  // a fourth method, first in the list
    PassResult result = Pass(source, 3, false, perTransfer);
    if (perTransfer == 1) expected = result.written;
    EXPECT_EQ(result.written, expected);
    EXPECT_EQ(result.spinner.size(), 2u * 4 * (source.size() / 3 + 1));
  }
  // Each method over the whole file at once would give another result.
  std::string whole = source;
  for (Method* method = Program.MethodList; method != nullptr;)
    method = ScanWindows(method, reinterpret_cast<std::uint8_t*>(whole.data()), static_cast<std::int64_t>(whole.size()));
  EXPECT_NE(expected, whole);
  EXPECT_NE(expected, source);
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
