// The MAK file's text: one entry per method, lists that end right after their last number, notes in comments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyzer/reports.h"

namespace {

using analyzer::Analysis;
using analyzer::Finding;
using analyzer::Verdict;

// Findings of method 1 numbered 1, 2, ... with these verdicts ('i', 'n', 'u').
Analysis Method1(const std::string& verdicts) {
  Analysis analysis;
  // Numbers count from 1, and the offset 100 + 2*number puts No. 2 at 104, as the unsure comment
  // below expects.
  std::int64_t number = 0;
  for (const char v : verdicts) {
    Finding finding;
    finding.method = 1;
    finding.changeNumber = ++number;
    finding.offset = 100 + number * 2;
    finding.verdict = v == 'i' ? Verdict::Instruction : v == 'n' ? Verdict::NotInstruction : Verdict::Unsure;
    analysis.findings.push_back(finding);
  }
  return analysis;
}

// Each number gets a leading space, the form the numbers take after "X".
std::string Numbers(int from, int to) {
  std::string text;
  for (int n = from; n <= to; ++n) text += " " + std::to_string(n);
  return text;
}

TEST(MakFile, WritesOneEntryPerMethod) {
  const std::string head = "; relso-scan: which occurrences of G.EXE are converted, by Change No.\r\n";
  const std::string rest = "m2 -\r\nm3 -\r\n";
  Analysis packed = Method1("ii");
  packed.packer = "LZEXE";
  // Starts from two instructions and then marks both as not instructions, so only the packer's
  // comment line is left to show.
  for (auto& finding : packed.findings) finding.verdict = Verdict::NotInstruction;
  // S names the occurrences left unconverted: 300 chosen of 301 gives "S 301", and all chosen
  // gives "S 0". 255 chosen still fit an X list even with 300 others after them.
  const struct {
    const char* name;
    Analysis analysis;
    std::string expected;
  } rows[] = {
      {"nothing found", Method1(""), head + "m1 -\r\n" + rest},
      {"chosen ones listed", Method1("inin"), head + "m1 X 1 3\r\n" + rest},
      {"all chosen: a list of 0, which names none", Method1("iii"), head + "m1 S 0\r\n" + rest},
      {"none chosen", Method1("nn"), head + "m1 -\r\n" + rest},
      {"unsure ones named in comments", Method1("iun"),
       head + "m1 X 1\r\n" + rest + "; unsure, not converted: m1 No. 2 at file offset 104\r\n"},
      {"more than 255 chosen: the others listed", Method1(std::string(300, 'i') + "n"),
       head + "m1 S 301\r\n" + rest},
      {"255 chosen fit a list", Method1(std::string(255, 'i') + std::string(300, 'n')),
       head + "m1 X" + Numbers(1, 255) + "\r\n" + rest},
      {"packed", packed, head + "; packed with LZEXE: unpack the program first; nothing is converted\r\nm1 -\r\n" + rest},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(analyzer::MakFile(row.analysis, "G.EXE"), row.expected);
  }
}

// Neither list fits: the first instructions that can be listed, never a non-instruction.
TEST(MakFile, ListsWhatFitsWhenNeitherListDoes) {
  std::string verdicts;
  // 600 alternating verdicts give 300 instructions at the odd numbers 1 to 599 and 300
  // non-instructions, so neither list fits within 255.
  for (int i = 0; i < 600; ++i) verdicts += i % 2 == 0 ? 'i' : 'n';
  const std::string text = analyzer::MakFile(Method1(verdicts), "G.EXE");
  std::string odd;
  // The first 255 odd numbers, 1 through 509.
  for (int n = 1, k = 0; k < 255; n += 2, ++k) odd += " " + std::to_string(n);
  EXPECT_NE(text.find("; only 255 of the 300 instructions of m1 fit in a list\r\nm1 X" + odd + "\r\n"),
            std::string::npos)
      << text;
}

TEST(MakFile, KeepsControlBytesOfTheNameOutOfTheComment) {
  // The name holds a CR and an LF. The first 40 characters show the CR turned into '?', so the
  // text after it stays on the comment line.
  EXPECT_EQ(analyzer::MakFile(Method1(""), "A\rm1 S 0\n.COM").substr(0, 40),
            "; relso-scan: which occurrences of A?m1 ");
}

}  // namespace
