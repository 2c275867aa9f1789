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
  ScratchDir dir;
  const std::string original = Slurp(ProgramsDir / name);
  const std::string expected = Slurp(ProgramsDir / (name + ".expected"));
  Spill(dir / name, original);
  const Ran scan = RunIn(dir.path(), ScanBinary, {name, "--mak", "OUT.MAK", "--brief"});
  ASSERT_EQ(scan.status, 0) << scan.err;
  EXPECT_EQ(scan.err, "");
  const std::string mak = Slurp(dir / "OUT.MAK");
  // A DOS text file: every line ends in CR LF.
  for (std::size_t at = mak.find('\n'); at != std::string::npos; at = mak.find('\n', at + 1))
    ASSERT_TRUE(at > 0 && mak[at - 1] == '\r') << mak;
  ASSERT_TRUE(mak.size() >= 2 && mak.compare(mak.size() - 2, 2, "\r\n") == 0) << mak;

  const std::string dest = "NEW" + name.substr(name.rfind('.'));
  const Ran relso = RunIn(dir.path(), RelsoBinary, {name, dest, "OUT.MAK"});
  ASSERT_EQ(relso.status, 0) << relso.out;
  // relso writes no file when it finds nothing to convert.
  const std::string converted = std::filesystem::exists(dir / dest) ? Slurp(dir / dest) : original;
  EXPECT_EQ(Slurp(dir / name), original);
  const auto wanted = Differences(original, expected);
  const auto changed = Differences(original, converted);
  EXPECT_EQ(changed, wanted) << scan.out << mak;
  EXPECT_TRUE(converted == expected);
}

INSTANTIATE_TEST_SUITE_P(Programs, KnownProgram, testing::ValuesIn(ProgramNames()),
                         [](const testing::TestParamInfo<std::string>& param) {
                           std::string name = param.param;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

}  // namespace
