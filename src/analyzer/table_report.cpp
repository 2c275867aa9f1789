// The table a person reads: each occurrence with its number, place, verdict, reason and the code around it.
#include <cstdio>
#include <ostream>
#include <string>

#include "analyzer/reports.h"

namespace analyzer {
namespace {

std::string Format(const char* format, auto... values) {
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

}  // namespace

MethodCounts CountsOf(const Analysis& analysis, int method) {
  MethodCounts counts;
  for (const Finding& finding : analysis.findings) {
    if (finding.method != method) continue;
    if (finding.verdict == Verdict::Instruction) ++counts.real;
    if (finding.verdict == Verdict::NotInstruction) ++counts.notReal;
    if (finding.verdict == Verdict::Unsure) ++counts.unsure;
  }
  return counts;
}

void PrintTable(std::ostream& out, const Analysis& analysis, const std::string& name) {
  std::string text = name + ": " + analysis.format + ", " + std::to_string(analysis.size) + " bytes";
  if (analysis.format == "EXE") {
    text += ", load image at file offset " + std::to_string(analysis.imageStart) + " (" +
            std::to_string(analysis.imageSize) + " bytes), " + std::to_string(analysis.relocations) + " relocations";
    if (analysis.imageStart + analysis.imageSize < analysis.size)
      text += ", overlay of " + std::to_string(analysis.size - analysis.imageStart - analysis.imageSize) + " bytes";
  }
  text += ", entry " + analysis.entry + "\n";
  if (!analysis.note.empty()) text += "note: " + analysis.note + "\n";
  if (!analysis.packer.empty())
    text += "packed with " + analysis.packer + ": the speaker code, if any, is compressed; unpack the program first\n";
  if (analysis.findings.empty()) {
    out << text << "no occurrences of OUT 42h,AL, OUT 61h,AL or IN AL,61h\n";
    return;
  }
  out << text << "\nMethod         No.  File offset  Address    Verdict             Reason\n";
  for (const Finding& finding : analysis.findings) {
    out << Format("m%d %-10s %5lld  %08llXh    %-9s  %-18s  ", finding.method, MethodName(finding.method),
                   static_cast<long long>(finding.changeNumber), static_cast<unsigned long long>(finding.offset),
                   finding.address.empty() ? "-" : finding.address.c_str(), VerdictName(finding.verdict));
    out << finding.reason << "\n";
    for (const std::string& line : finding.context) out << "      " << line << "\n";
  }
  out << "\n";
  for (int method = 1; method <= MethodCount; ++method) {
    const MethodCounts counts = CountsOf(analysis, method);
    out << Format("m%d %-10s  instructions %d, not %d, unsure %d\n", method, MethodName(method), counts.real,
                   counts.notReal, counts.unsure);
  }
}

std::string SummaryLine(const Analysis& analysis, const std::string& name) {
  std::string text = Format("%-3s  %-8s", analysis.format.c_str(), analysis.packer.empty() ? "-" : analysis.packer.c_str());
  for (int method = 1; method <= MethodCount; ++method) {
    const MethodCounts counts = CountsOf(analysis, method);
    text += Format("  m%d %3d/%d/%d", method, counts.real, counts.notReal, counts.unsure);
  }
  return text + "  " + name;
}

}  // namespace analyzer
