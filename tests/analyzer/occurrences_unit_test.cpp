// The occurrences relso-scan judges: found and numbered by the converter's own scan, silently.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/occurrences.h"
#include "program.h"

namespace {

std::vector<Occurrence> Find(const std::string& bytes) {
  return FindOccurrences(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

struct Row {
  const char* name;
  std::string bytes;
  std::vector<Occurrence> expected;
};

TEST(FindOccurrences, NumbersEachMethodInFileOrder) {
  const std::string big(70000, '\x90');
  const std::vector<Row> rows = {
      {"empty", "", {}},
      {"one byte", "\xE6", {}},
      {"a pair at the end", std::string("\x90\xE6\x42", 3), {{1, 1, 1}}},
      {"E6 E6 42", "\xE6\xE6\x42", {{1, 1, 1}}},
      {"back to back", "\xE6\x42\xE6\x42", {{1, 1, 0}, {1, 2, 2}}},
      {"the three methods mixed", "\xE4\x61\xE6\x42\xE6\x61\xE4\x61\xE6\x42",
       {{3, 1, 0}, {1, 1, 2}, {2, 1, 4}, {3, 2, 6}, {1, 2, 8}}},
      {"across the first chunk edge", big.substr(0, 63999) + "\xE6\x42" + big.substr(0, 10) + "\xE4\x61",
       {{1, 1, 63999}, {3, 1, 64011}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Find(row.bytes), row.expected);
  }
}

// Show that the scan's spinner never reaches the console and its state is left as it was.
TEST(FindOccurrences, PrintsNothingAndLeavesTheProgramState) {
  Program.SpinnerIndex = 3;
  testing::internal::CaptureStdout();
  Find(std::string(200000, '\xE6'));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(Program.SpinnerIndex, 3);
  EXPECT_EQ(Program.MethodList, nullptr);
  Program.SpinnerIndex = 1;
}

}  // namespace
