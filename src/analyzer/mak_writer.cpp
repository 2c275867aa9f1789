// The MAK file relso-scan writes: relso converts exactly the occurrences judged instructions.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "analyzer/reports.h"

namespace analyzer {
namespace {

// The reader keeps at most this many numbers of a list, each as 16 bits.
constexpr std::size_t ListMax = 255;
constexpr std::int64_t NumberMax = 0xFFFF;

bool Listable(const std::vector<std::int64_t>& numbers) {
  return numbers.size() <= ListMax &&
         std::all_of(numbers.begin(), numbers.end(), [](std::int64_t n) { return n <= NumberMax; });
}

std::string Joined(const std::vector<std::int64_t>& numbers) {
  std::string text;
  for (const std::int64_t number : numbers) text += " " + std::to_string(number);
  return text;
}

// A name in a comment: a CR or any control byte would end the comment early.
std::string Printable(const std::string& name) {
  std::string text = name;
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  return text;
}

}  // namespace

std::string MakFile(const Analysis& analysis, const std::string& name) {
  std::vector<std::string> lines;
  lines.push_back("; relso-scan: which occurrences of " + Printable(name) + " are converted, by Change No.");
  if (!analysis.packer.empty())
    lines.push_back("; packed with " + analysis.packer + ": unpack the program first; nothing is converted");
  std::vector<std::string> notes;
  // Past this many, unsure occurrences are counted, not named one by one.
  constexpr std::size_t NotesMax = 200;
  for (int method = 1; method <= MethodCount; ++method) {
    std::size_t unsure = 0;
    std::vector<std::int64_t> chosen;
    std::vector<std::int64_t> others;
    for (const Finding& finding : analysis.findings) {
      if (finding.method != method) continue;
      (finding.verdict == Verdict::Instruction ? chosen : others).push_back(finding.changeNumber);
      if (finding.verdict == Verdict::Unsure && ++unsure <= NotesMax)
        notes.push_back("; unsure, not converted: m" + std::to_string(method) + " No. " +
                        std::to_string(finding.changeNumber) + " at file offset " + std::to_string(finding.offset));
    }
    if (unsure > NotesMax)
      notes.push_back("; and " + std::to_string(unsure - NotesMax) + " more unsure occurrences of m" +
                      std::to_string(method) + ", not converted");
    const std::string entry = "m" + std::to_string(method);
    // Every list ends right after its last number: the reader runs a list on past a line end that follows a blank.
    if (chosen.empty()) {
      lines.push_back(entry + " -");
    } else if (others.empty()) {
      lines.push_back(entry + " S 0");  // 0 is no Change No.: every occurrence is converted
    } else if (Listable(chosen)) {
      lines.push_back(entry + " X" + Joined(chosen));
    } else if (Listable(others)) {
      lines.push_back(entry + " S" + Joined(others));
    } else {
      // Neither list fits: convert the first instructions that can be listed, never a non-instruction.
      std::vector<std::int64_t> first;
      for (const std::int64_t number : chosen)
        if (number <= NumberMax && first.size() < ListMax) first.push_back(number);
      lines.push_back("; only " + std::to_string(first.size()) + " of the " + std::to_string(chosen.size()) +
                      " instructions of m" + std::to_string(method) + " fit in a list");
      lines.push_back(first.empty() ? entry + " -" : entry + " X" + Joined(first));
    }
  }
  lines.insert(lines.end(), notes.begin(), notes.end());
  if (!analysis.dxAccesses.empty()) {
    lines.push_back("; " + DxSummary(analysis.dxAccesses.size()));
    for (const DxAccess& access : analysis.dxAccesses)
      lines.push_back("; " + access.instruction + " at " + access.address + ", file offset " +
                      std::to_string(access.offset) + ", DX " + (access.port.empty() ? "not known" : access.port));
  }
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace analyzer
