// The scan over single chunks: numbering, selection, replacement and the spinner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/methods.h"
#include "engine/scan.h"
#include "driver/driver.h"
#include "program.h"

namespace {

struct ScanCase {
  const char* name;
  std::string bytes;
  std::uint16_t letter;  // 0: not selective
  std::vector<std::uint16_t> list;
  std::int64_t countBefore;
  std::string expected;
  std::int64_t countAfter;
};

Method OutPort42() {
  Method method;
  method.Len = 2;
  method.Search[1] = 0xE6;
  method.Search[2] = 0x42;
  method.Replace[1] = 0xCD;
  method.Replace[2] = 0x60;
  return method;
}

std::string Scan(Method& method, std::string bytes) {
  ScanChunk(&method, reinterpret_cast<std::uint8_t*>(bytes.data()), static_cast<std::int64_t>(bytes.size()));
  return bytes;
}

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

}  // namespace

class ScanTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgram(); }
  void TearDown() override { ResetProgram(); }
};

TEST_F(ScanTest, Table) {
  const std::string six = Repeat("\xE6\x42x", 6);
  const ScanCase cases[] = {
      {"empty chunk", "", 0, {}, 0, "", 0},
      {"second of E6 E6 42", "\xE6\xE6\x42", 0, {}, 0, "\xE6\xCD\x60", 1},
      {"back to back", "\xE6\x42\xE6\x42", 0, {}, 0, "\xCD\x60\xCD\x60", 2},
      {"E6 at the very end is no window", "ab\xE6", 0, {}, 0, "ab\xE6", 0},
      {"numbering goes on from an earlier chunk", "\xE6\x42", 'X', {6}, 5, "\xCD\x60", 6},
      {"X 2 5 replaces only those", six, 'X', {2, 5}, 0,
       "\xE6\x42x\xCD\x60x\xE6\x42x\xE6\x42x\xCD\x60x\xE6\x42x", 6},
      {"S 2 5 keeps only those", six, 'S', {2, 5}, 0,
       "\xCD\x60x\xE6\x42x\xCD\x60x\xCD\x60x\xE6\x42x\xCD\x60x", 6},
      {"X with an empty list replaces nothing", six, 'x', {}, 0, six, 6},
      {"S with an empty list replaces all", six, 's', {}, 0, Repeat("\xCD\x60x", 6), 6},
      {"0, repeats and numbers past the end change nothing", six, 'X', {0, 9, 9, 0}, 0, six, 6},
      {"+ replaces every occurrence", six, '+', {}, 0, Repeat("\xCD\x60x", 6), 6},
      {"a missing letter (26) replaces every occurrence", six, 26, {}, 0, Repeat("\xCD\x60x", 6), 6},
      {"switched off counts nothing", six, '-', {}, 0, six, 0},
      {"change numbers above 65535 never listed under X", "\xE6\x42", 'X', {0}, 65535, "\xE6\x42", 65536},
      {"change numbers above 65535 always replaced under S", "\xE6\x42", 'S', {0}, 65535, "\xCD\x60", 65536},
  };
  for (const ScanCase& row : cases) {
    SCOPED_TRACE(row.name);
    Method method = OutPort42();
    method.Count = row.countBefore;
    if (row.letter != 0) {
      method.Selective = true;
      method.List[0] = row.letter;
      for (std::size_t i = 0; i < row.list.size(); ++i) method.List[i + 1] = row.list[i];
    }
    EXPECT_EQ(Scan(method, row.bytes), row.expected);
    EXPECT_EQ(method.Count, row.countAfter);
  }
}

TEST_F(ScanTest, LongAndDenseBuffersMatchAPlainScan) {
  // Every alignment of the wide scan, dense and sparse, against a byte-by-byte reference.
  std::string bytes;
  for (int i = 0; i < 3000; ++i) bytes += (i % 7 == 0) ? "\xE6" : (i % 3 == 0 ? "\x42" : "\xE6\x42");
  std::string expected = bytes;
  std::int64_t count = 0;
  for (std::size_t i = 0; i + 1 < expected.size(); ++i)
    if (expected[i] == '\xE6' && expected[i + 1] == '\x42') {
      ++count;
      if (count % 3 != 0) expected.replace(i, 2, "\xCD\x60");
    }
  Method method = OutPort42();
  method.Selective = true;
  method.List[0] = 'S';
  for (int i = 1; i < 256; ++i) method.List[i] = static_cast<std::uint16_t>(3 * i);
  // Numbers past 765 are not listed, so every one of them is replaced.
  for (std::size_t i = 0, seen = 0; i + 1 < expected.size(); ++i)
    if ((bytes[i] == '\xE6' && bytes[i + 1] == '\x42') && ++seen > 765 && seen % 3 == 0) expected.replace(i, 2, "\xCD\x60");
  EXPECT_EQ(Scan(method, bytes), expected);
  EXPECT_EQ(method.Count, count);
}

TEST_F(ScanTest, WindowsStartFromFirst) {
  std::string bytes = "\xE6\x42\xE6\x42";
  Method method = OutPort42();
  ScanChunk(&method, reinterpret_cast<std::uint8_t*>(bytes.data()), 4, 1);
  EXPECT_EQ(bytes, "\xE6\x42\xCD\x60");
  EXPECT_EQ(method.Count, 1);
}

TEST_F(ScanTest, SelectSenseAndSpinner) {
  testing::internal::CaptureStdout();
  Method method = OutPort42();
  std::string bytes;
  method.Selective = true;
  method.List[0] = 'S';
  Scan(method, bytes);
  EXPECT_TRUE(Program.SelectSense);
  method.List[0] = '+';
  Scan(method, bytes);
  EXPECT_TRUE(Program.SelectSense);
  method.List[0] = 'x';
  Scan(method, bytes);
  EXPECT_FALSE(Program.SelectSense);
  method.List[0] = '-';
  Scan(method, bytes);
  method.Selective = false;
  Scan(method, bytes);
  Scan(method, bytes);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "-\r\\\r|\r/\r-\r");
}
