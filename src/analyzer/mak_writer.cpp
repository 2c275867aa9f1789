// The MAK file relso-scan writes: relso converts exactly the occurrences judged instructions.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "analyzer/reports.h"
#include "engine/mak_text.h"

namespace analyzer {
namespace {

bool Listable(const std::vector<std::int64_t>& numbers) {
  return numbers.size() <= static_cast<std::size_t>(MakListMax) &&
         std::all_of(numbers.begin(), numbers.end(), [](std::int64_t n) { return n <= MakNumberMax; });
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

// Past this many, unsure occurrences are counted, not named one by one.
constexpr std::size_t NotesMax = 200;

}  // namespace

void MakVerdicts::Add(const Finding& finding) {
  if (finding.method < 1 || finding.method > MethodCount) return;
  Method& method = methods_[static_cast<std::size_t>(finding.method - 1)];
  (finding.verdict == Verdict::Instruction ? method.chosen : method.others).push_back(finding.changeNumber);
  if (finding.verdict == Verdict::Unsure && ++method.unsure <= NotesMax)
    method.notes.push_back("; unsure, not converted: m" + std::to_string(finding.method) + " No. " +
                           std::to_string(finding.changeNumber) + " at file offset " + std::to_string(finding.offset));
}

std::string MakVerdicts::Text(const std::string& name, const std::string& packer,
                              const std::vector<DxAccess>& dxAccesses) const {
  std::vector<std::string> lines;
  lines.push_back("; relso-scan: which occurrences of " + Printable(name) + " are converted, by Change No.");
  if (!packer.empty()) lines.push_back("; packed with " + packer + ": unpack the program first; nothing is converted");
  std::vector<std::string> notes;
  for (int number = 1; number <= MethodCount; ++number) {
    const Method& method = methods_[static_cast<std::size_t>(number - 1)];
    notes.insert(notes.end(), method.notes.begin(), method.notes.end());
    if (method.unsure > NotesMax)
      notes.push_back("; and " + std::to_string(method.unsure - NotesMax) + " more unsure occurrences of m" +
                      std::to_string(number) + ", not converted");
    const std::string entry = "m" + std::to_string(number);
    // Every list ends right after its last number: the reader runs a list on past a line end that follows a blank.
    if (method.chosen.empty()) {
      lines.push_back(entry + " -");
    } else if (method.others.empty()) {
      lines.push_back(entry + " S 0");  // 0 is no Change No.: every occurrence is converted
    } else if (Listable(method.chosen)) {
      lines.push_back(entry + " X" + Joined(method.chosen));
    } else if (Listable(method.others)) {
      lines.push_back(entry + " S" + Joined(method.others));
    } else {
      // Neither list fits: convert the first instructions that can be listed, never a non-instruction.
      std::vector<std::int64_t> first;
      for (const std::int64_t n : method.chosen)
        if (n <= MakNumberMax && first.size() < static_cast<std::size_t>(MakListMax)) first.push_back(n);
      lines.push_back("; only " + std::to_string(first.size()) + " of the " + std::to_string(method.chosen.size()) +
                      " instructions of m" + std::to_string(number) + " fit in a list");
      lines.push_back(first.empty() ? entry + " -" : entry + " X" + Joined(first));
    }
  }
  lines.insert(lines.end(), notes.begin(), notes.end());
  // Sounds made through DX stay on the speaker: the file says so, and where.
  if (!dxAccesses.empty()) {
    lines.push_back("; " + DxSummary(dxAccesses.size()));
    for (const DxAccess& access : dxAccesses)
      lines.push_back("; " + access.instruction + " at " + access.address + ", file offset " +
                      std::to_string(access.offset) + ", DX " + (access.port.empty() ? "not known" : access.port));
  }
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::size_t MakFileMax(const std::string& name) {
  // Every line but the first and the lists is a comment of this many bytes at most.
  constexpr std::size_t Line = 160;
  constexpr std::size_t List = 8 + MakListMax * (1 + 5);  // "m1 X" and up to 255 numbers of five digits
  constexpr std::size_t Lines = 1 + MethodCount * (2 + NotesMax + 1) + 1 + DxAccessesMax;
  return Line + name.size() + MethodCount * List + Lines * Line;
}

std::string MakFile(const Analysis& analysis, const std::string& name) {
  MakVerdicts verdicts;
  for (const Finding& finding : analysis.findings) verdicts.Add(finding);
  return verdicts.Text(name, analysis.packer, analysis.dxAccesses);
}

}  // namespace analyzer
