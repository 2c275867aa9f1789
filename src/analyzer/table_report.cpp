// The table a person reads: each occurrence with its number, place, verdict, reason and the code around it.
#include <cstdio>
#include <ostream>
#include <string>

#include "analyzer/reports.h"

namespace analyzer {
namespace {

// Formats into a 256-byte buffer, so any longer output is cut to 255 characters; snprintf still
// ends it with a null.
std::string Format(const char* format, auto... values) {
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

}  // namespace

// Each call raises at most one of the three counters, picked by the verdict.
void MethodCounts::Count(Verdict verdict) {
  if (verdict == Verdict::Instruction) ++real;
  if (verdict == Verdict::NotInstruction) ++notReal;
  if (verdict == Verdict::Unsure) ++unsure;
}

// Recounts from the whole findings list on every call, keeping only the findings of the given
// method.
MethodCounts CountsOf(const Analysis& analysis, int method) {
  MethodCounts counts;
  for (const Finding& finding : analysis.findings)
    if (finding.method == method) counts.Count(finding.verdict);
  return counts;
}

namespace {

// The header is written when the table is built, one row per Add, then the totals and the DX
// section in Finish.
class Table final : public ReportWriter {
 public:
  Table(std::ostream& out, const Analysis& layout, const std::string& name);
  void Add(const Finding& finding) override;
  void Finish(const std::vector<DxAccess>& dxAccesses) override;
};

Table::Table(std::ostream& out, const Analysis& layout, const std::string& name) : ReportWriter(out) {
  std::string text = name + ": " + layout.format + ", " + std::to_string(layout.size) + " bytes";
  if (layout.format == "EXE") {
    text += ", load image at file offset " + std::to_string(layout.imageStart) + " (" +
            std::to_string(layout.imageSize) + " bytes), " + std::to_string(layout.relocations) + " relocations";
    // Bytes past the load image count as overlay: with size 10000, imageStart 512 and imageSize
    // 8000, the line says "overlay of 1488 bytes".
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
  // The column heading goes out only before the first row; any_ also tells Finish whether any row
  // was written.
  if (!any_) out_ << "\nMethod         No.  File offset  Address    Verdict             Reason\n";
  any_ = true;
  // The per-method tally is kept here so Finish can print the totals without walking the findings
  // again.
  tally_.Count(finding);
  // The offset is printed as eight hex digits, and a finding without an address shows "-" in that
  // column.
  out_ << Format("m%d %-10s %5lld  %08llXh    %-9s  %-18s  ", finding.method, MethodName(finding.method),
                 static_cast<long long>(finding.changeNumber), static_cast<unsigned long long>(finding.offset),
                 finding.address.empty() ? "-" : finding.address.c_str(), VerdictName(finding.verdict));
  out_ << finding.reason << "\n";
  // The context lines go under their row, indented six spaces.
  for (const std::string& line : finding.context) out_ << "      " << line << "\n";
}

void Table::Finish(const std::vector<DxAccess>& dxAccesses) {
  // With no rows, this one line stands in for the per-method totals.
  if (!any_) {
    out_ << "no occurrences of OUT 42h,AL, OUT 61h,AL or IN AL,61h\n";
  } else {
    out_ << "\n";
    for (int method = 1; method <= MethodCount; ++method) {
      const MethodCounts& counts = tally_.Of(method);
      out_ << Format("m%d %-10s  instructions %d, not %d, unsure %d\n", method, MethodName(method), counts.real,
                     counts.notReal, counts.unsure);
    }
  }
  // The DX section and its summary appear only when there is at least one access through DX.
  if (dxAccesses.empty()) return;
  out_ << "\nThrough DX     File offset  Address    Port in DX\n";
  for (const DxAccess& access : dxAccesses)
    out_ << Format("   %-10s  %08llXh    %-9s  %s\n", access.instruction.c_str(),
                   static_cast<unsigned long long>(access.offset), access.address.c_str(),
                   access.port.empty() ? "not known here, may be 42h or 61h" : access.port.c_str());
  out_ << DxSummary(dxAccesses.size()) << "\n";
}

}  // namespace

std::unique_ptr<ReportWriter> TableWriter(std::ostream& out, const Analysis& layout, const std::string& name) {
  return std::make_unique<Table>(out, layout, name);
}

// A count of 1 takes the singular, "1 speaker access"; 0 and every other count take the plural.
std::string DxSummary(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " speaker access" : " speaker accesses") +
         " through DX: no method converts OUT DX,AL or IN AL,DX, so the sounds made through DX stay on the PC speaker";
}

std::string SummaryLine(const Analysis& analysis, const std::string& name) {
  std::string text = Format("%-3s  %-8s", analysis.format.c_str(), analysis.packer.empty() ? "-" : analysis.packer.c_str());
  for (int method = 1; method <= MethodCount; ++method) {
    const MethodCounts counts = CountsOf(analysis, method);
    // Each method adds its real, not and unsure counts, so method 1 with counts 3, 1 and 0 adds "
    // m1   3/1/0".
    text += Format("  m%d %3d/%d/%d", method, counts.real, counts.notReal, counts.unsure);
  }
  // Sounds through DX stay on the speaker: said where there are any.
  if (!analysis.dxAccesses.empty()) text += Format("  dx %d", static_cast<int>(analysis.dxAccesses.size()));
  return text + "  " + name;
}

}  // namespace analyzer
