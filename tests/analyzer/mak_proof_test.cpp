// Each kind of MAK file relso-scan writes, proven with relso itself: exactly the chosen occurrences change.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "analyzer/reports.h"
#include "scan_support.h"

namespace {

using analyzer::Analysis;
using analyzer::Finding;
using analyzer::Verdict;

// A file of `count` occurrences of each method, 8 bytes apart, with the
// occurrences of each method numbered in `chosen` judged instructions.
struct Case {
  const char* name;
  int count;
  // Indexed by method minus one; the numbers are Change No. values counted from 1.
  std::set<std::int64_t> chosen[3];
};

std::string Occurrences(int count) {
  std::string file;
  // Each 8-byte group holds one occurrence of methods 1, 2 and 3 at offsets 0, 3 and 6, the same
  // offsets the findings below are given.
  for (int i = 0; i < count; ++i) file += std::string("\xE6\x42\x90\xE6\x61\x90\xE4\x61", 8);
  return file;
}

TEST(MakProof, RelsoConvertsExactlyTheChosenOccurrences) {
  // In the last case m1 has 299 chosen (all but 77), m2 has 150 of each kind and m3 has all 300.
  std::set<std::int64_t> many, most, odd;
  for (int n = 1; n <= 300; ++n) {
    many.insert(n);
    if (n != 77) most.insert(n);
    if (n % 2 == 1) odd.insert(n);
  }
  const Case cases[] = {
      {"lists of X", 10, {{1, 4, 10}, {2}, {}}},
      {"every one: S 0", 5, {{1, 2, 3, 4, 5}, {}, {3}}},
      {"more than 255: S with the rest", 300, {most, odd, many}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Analysis analysis;
    for (int method = 1; method <= 3; ++method)
      for (int n = 1; n <= c.count; ++n) {
        Finding finding;
        finding.method = method;
        finding.changeNumber = n;
        // For example, method 2 No. 3 lies at 2*8 + 3 = 19.
        finding.offset = (n - 1) * 8 + (method - 1) * 3;
        finding.verdict = c.chosen[method - 1].count(n) != 0 ? Verdict::Instruction : Verdict::NotInstruction;
        analysis.findings.push_back(finding);
      }
    TempDir dir;
    const std::string original = Occurrences(c.count);
    WriteBytes(dir / "G.COM", original);
    WriteBytes(dir / "G.MAK", analyzer::MakFile(analysis, "G.COM"));
    const RunResult relso = RunBinary(dir.path(), RelsoBinary, {"G.COM", "NEW.COM", "G.MAK"});
    ASSERT_EQ(relso.exitCode, 0) << relso.output;
    // When relso writes no NEW.COM, the result is taken to be the unchanged original.
    const std::string converted = std::filesystem::exists(dir / "NEW.COM") ? ReadBytes(dir / "NEW.COM") : original;
    std::string expected = original;
    for (const Finding& finding : analysis.findings)
      if (finding.verdict == Verdict::Instruction) {
        // Each chosen occurrence is expected to become CD followed by 60h plus the method minus
        // one, and every other byte stays as it was.
        expected[static_cast<std::size_t>(finding.offset)] = '\xCD';
        expected[static_cast<std::size_t>(finding.offset) + 1] = static_cast<char>(0x60 + finding.method - 1);
      }
    // Compares the whole file at once, and prints the MAK text instead of the binary files when
    // they differ.
    EXPECT_TRUE(converted == expected) << ReadBytes(dir / "G.MAK");
  }
}

}  // namespace
