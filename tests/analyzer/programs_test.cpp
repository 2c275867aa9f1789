// The test programs with known answers: relso-scan's MAK file makes relso convert exactly their real speaker instructions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scan_support.h"

namespace {

std::vector<std::string> ProgramNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(ProgramsDir))
    if (entry.path().extension() != ".expected") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Offsets where two files differ.
std::vector<std::size_t> Differences(const std::string& a, const std::string& b) {
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) at.push_back(i);
  return at;
}

class KnownProgram : public testing::TestWithParam<std::string> {};

// Show that scanning, then converting with the MAK file written, changes
// exactly the bytes of the real instructions, each to its interrupt.
TEST_P(KnownProgram, ConvertsExactlyTheRealInstructions) {
  const std::string name = GetParam();
  TempDir dir;
  const std::string original = ReadBytes(ProgramsDir / name);
  const std::string expected = ReadBytes(ProgramsDir / (name + ".expected"));
  WriteBytes(dir / name, original);
  const RunResult scan = RunBinary(dir.path(), ScanBinary, {name, "--mak", "OUT.MAK", "--brief"});
  ASSERT_EQ(scan.exitCode, 0) << scan.errors;
  EXPECT_EQ(scan.errors, "");
  const std::string mak = ReadBytes(dir / "OUT.MAK");
  // A DOS text file: every line ends in CR LF.
  for (std::size_t at = mak.find('\n'); at != std::string::npos; at = mak.find('\n', at + 1))
    ASSERT_TRUE(at > 0 && mak[at - 1] == '\r') << mak;
  ASSERT_TRUE(mak.size() >= 2 && mak.compare(mak.size() - 2, 2, "\r\n") == 0) << mak;

  const std::string dest = "NEW" + name.substr(name.rfind('.'));
  const RunResult relso = RunBinary(dir.path(), RelsoBinary, {name, dest, "OUT.MAK"});
  ASSERT_EQ(relso.exitCode, 0) << relso.output;
  // relso writes no file when it finds nothing to convert.
  const std::string converted = std::filesystem::exists(dir / dest) ? ReadBytes(dir / dest) : original;
  EXPECT_EQ(ReadBytes(dir / name), original);
  const auto wanted = Differences(original, expected);
  const auto changed = Differences(original, converted);
  EXPECT_EQ(changed, wanted) << scan.output << mak;
  EXPECT_TRUE(converted == expected);
}

INSTANTIATE_TEST_SUITE_P(Programs, KnownProgram, testing::ValuesIn(ProgramNames()),
                         [](const testing::TestParamInfo<std::string>& param) {
                           std::string name = param.param;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

}  // namespace
