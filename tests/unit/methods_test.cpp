// The built-in methods: their order after building and reversing, and the low conversion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/methods.h"
#include "engine/scan.h"
#include "driver/driver.h"
#include "program.h"

namespace {

struct Expected {
  std::uint8_t search[2];
  std::uint8_t replace[2];
};

constexpr Expected Out42{{0xE6, 0x42}, {0xCD, 0x60}};
constexpr Expected Out61{{0xE6, 0x61}, {0xCD, 0x61}};
constexpr Expected In61{{0xE4, 0x61}, {0xCD, 0x62}};

// Checks the whole list against the expected methods, in order.
void ExpectList(const std::vector<Expected>& expected) {
  const Method* method = Program.MethodList;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i + 1);
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(method->Len, 2);
    EXPECT_EQ(method->Search[1], expected[i].search[0]);
    EXPECT_EQ(method->Search[2], expected[i].search[1]);
    EXPECT_EQ(method->Replace[1], expected[i].replace[0]);
    EXPECT_EQ(method->Replace[2], expected[i].replace[1]);
    EXPECT_EQ(method->Count, 0);
    EXPECT_FALSE(method->Selective);
    method = method->Next;
  }
  EXPECT_EQ(method, nullptr);
}

class MethodsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgram(); }
  void TearDown() override { ResetProgram(); }
};

}  // namespace

// Show that building puts each new method at the head (3, 2, 1) and reversing gives 1, 2, 3.
TEST_F(MethodsTest, OrderAfterBuildAndReverse) {
  BuildBuiltInMethods();
  ExpectList({In61, Out61, Out42});
  ReverseMethodList();
  ExpectList({Out42, Out61, In61});
  EXPECT_EQ(MethodNumber(1)->Search[2], 0x42);
  EXPECT_EQ(MethodNumber(3)->Search[1], 0xE4);
  EXPECT_EQ(MethodNumber(0), nullptr);
  EXPECT_EQ(MethodNumber(4), nullptr);
}

// Show that reversing an empty list or a list of one changes nothing.
TEST_F(MethodsTest, ReverseShortLists) {
  ReverseMethodList();
  EXPECT_EQ(Program.MethodList, nullptr);
  MethodTemplate one;
  one.TemplateLen = 1;
  one.Search[1] = 0x90;
  one.Replace[1] = 0xCC;
  CreateMethod(one);
  Method* only = Program.MethodList;
  ReverseMethodList();
  EXPECT_EQ(Program.MethodList, only);
  EXPECT_EQ(only->Next, nullptr);
  EXPECT_EQ(only->Len, 1);
  EXPECT_EQ(only->Search[1], 0x90);
  EXPECT_EQ(only->Replace[1], 0xCC);
}

// Show that the low conversion switches methods 2 and 3 off, says so once, and
// that a scan then converts only OUT 42h: methods 2 and 3 count 0 and never spin.
TEST_F(MethodsTest, LowConversion) {
  BuildBuiltInMethods();
  ReverseMethodList();
  testing::internal::CaptureStdout();
  ApplyLowConversion();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " Low Convertion only.\r\n");

  EXPECT_FALSE(MethodNumber(1)->Selective);
  for (int number : {2, 3}) {
    SCOPED_TRACE(number);
    EXPECT_TRUE(MethodNumber(number)->Selective);
    EXPECT_EQ(MethodNumber(number)->List[0], '-');
  }

  std::string bytes = "\xE6\x42 \xE6\x61 \xE4\x61";
  testing::internal::CaptureStdout();
  for (Method* method = Program.MethodList; method != nullptr;)
    method = ScanChunk(method, reinterpret_cast<std::uint8_t*>(bytes.data()), static_cast<std::int64_t>(bytes.size()));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "-\r");
  EXPECT_EQ(bytes, "\xCD\x60 \xE6\x61 \xE4\x61");
  EXPECT_EQ(MethodNumber(1)->Count, 1);
  EXPECT_EQ(MethodNumber(2)->Count, 0);
  EXPECT_EQ(MethodNumber(3)->Count, 0);
}
