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

void MethodCounts::Count(Verdict verdict) {
  if (verdict == Verdict::Instruction) ++real;
  if (verdict == Verdict::NotInstruction) ++notReal;
  if (verdict == Verdict::Unsure) ++unsure;
}

MethodCounts CountsOf(const Analysis& analysis, int method) {
  MethodCounts counts;
  for (const Finding& finding : analysis.findings)
    if (finding.method == method) counts.Count(finding.verdict);
  return counts;
}

namespace {

class Table final : public ReportWriter {
 public:
  Table(std::ostream& out, const Analysis& layout, const std::string& name);
  void Add(const Finding& finding) override;
  void Finish() override;
};

Table::Table(std::ostream& out, const Analysis& layout, const std::string& name) : ReportWriter(out) {
  std::string text = name + ": " + layout.format + ", " + std::to_string(layout.size) + " bytes";
  if (layout.format == "EXE") {
    text += ", load image at file offset " + std::to_string(layout.imageStart) + " (" +
            std::to_string(layout.imageSize) + " bytes), " + std::to_string(layout.relocations) + " relocations";
    if (layout.imageStart + layout.imageSize < layout.size)
      text += ", overlay of " + std::to_string(layout.size - layout.imageStart - layout.imageSize) + " bytes";
  }
  text += ", entry " + layout.entry + "\n";
  if (!layout.note.empty()) text += "note: " + layout.note + "\n";
  if (!layout.packer.empty())
    text += "packed with " + layout.packer + ": the speaker code, if any, is compressed; unpack the program first\n";
  out_ << text;
}

void Table::Add(const Finding& finding) {
  if (!any_) out_ << "\nMethod         No.  File offset  Address    Verdict             Reason\n";
  any_ = true;
  tally_.Count(finding);
  out_ << Format("m%d %-10s %5lld  %08llXh    %-9s  %-18s  ", finding.method, MethodName(finding.method),
                 static_cast<long long>(finding.changeNumber), static_cast<unsigned long long>(finding.offset),
                 finding.address.empty() ? "-" : finding.address.c_str(), VerdictName(finding.verdict));
  out_ << finding.reason << "\n";
  for (const std::string& line : finding.context) out_ << "      " << line << "\n";
}

void Table::Finish() {
  if (!any_) {
    out_ << "no occurrences of OUT 42h,AL, OUT 61h,AL or IN AL,61h\n";
    return;
  }
  out_ << "\n";
  for (int method = 1; method <= MethodCount; ++method) {
    const MethodCounts& counts = tally_.Of(method);
    out_ << Format("m%d %-10s  instructions %d, not %d, unsure %d\n", method, MethodName(method), counts.real,
                   counts.notReal, counts.unsure);
  }
}

}  // namespace

std::unique_ptr<ReportWriter> TableWriter(std::ostream& out, const Analysis& layout, const std::string& name) {
  return std::make_unique<Table>(out, layout, name);
}

void PrintTable(std::ostream& out, const Analysis& analysis, const std::string& name) {
  Table table(out, analysis, name);
  for (const Finding& finding : analysis.findings) table.Add(finding);
  table.Finish();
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
