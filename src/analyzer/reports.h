// The forms an analysis is shown in: the table a person reads, JSON for tools, the MAK file for relso, a summary line.
#pragma once

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "analyzer/analyzer.h"

namespace analyzer {

struct MethodCounts {
  int real = 0, notReal = 0, unsure = 0;
  void Count(Verdict verdict);
};
MethodCounts CountsOf(const Analysis& analysis, int method);

// The counts of each method, taken finding by finding.
class Tally {
 public:
  void Count(const Finding& finding) {
    if (finding.method >= 1 && finding.method <= MethodCount) counts_[Index(finding.method)].Count(finding.verdict);
  }
  const MethodCounts& Of(int method) const { return counts_[Index(method)]; }

 private:
  static std::size_t Index(int method) { return static_cast<std::size_t>(method - 1); }
  std::array<MethodCounts, MethodCount> counts_{};
};

// A report written as the findings come, so that it never holds them all:
// made with the program's layout, given each finding in file order, finished
// with the counts per method and the speaker accesses through DX.
class ReportWriter {
 public:
  virtual ~ReportWriter() = default;
  virtual void Add(const Finding& finding) = 0;
  virtual void Finish(const std::vector<DxAccess>& dxAccesses) = 0;

 protected:
  explicit ReportWriter(std::ostream& out) : out_(out) {}
  std::ostream& out_;
  Tally tally_;     // the counts so far
  bool any_ = false;  // a finding has been written
};

// The table a person reads: the layout, one line (and the code around it) per finding, the counts.
std::unique_ptr<ReportWriter> TableWriter(std::ostream& out, const Analysis& layout, const std::string& name);
// JSON for tools; the counts per method follow the occurrences.
std::unique_ptr<ReportWriter> JsonWriter(std::ostream& out, const Analysis& layout, const std::string& name);

// A DOS text file (CR LF) that makes relso convert exactly the occurrences
// judged instructions, written from the verdicts alone, gathered as they come:
// a few bytes a finding.
class MakVerdicts {
 public:
  void Add(const Finding& finding);
  std::string Text(const std::string& name, const std::string& packer, const std::vector<DxAccess>& dxAccesses) const;

 private:
  struct Method {
    std::vector<std::int64_t> chosen, others;  // change numbers of instructions, and of the rest
    std::size_t unsure = 0;
    std::vector<std::string> notes;  // the first unsure ones, named
  };
  std::array<Method, MethodCount> methods_{};
};
std::string MakFile(const Analysis& analysis, const std::string& name);
// The largest MAK file written for a program of that name: its lists, notes
// and lines on DX accesses are each bounded in number and length. A larger
// file is none relso-scan wrote.
std::size_t MakFileMax(const std::string& name);
// What becomes of the sounds made through DX, said once for every report.
std::string DxSummary(std::size_t count);
// One line for a program of a collection: format, packer, real / not / unsure
// per method, and the speaker accesses through DX.
std::string SummaryLine(const Analysis& analysis, const std::string& name);

}  // namespace analyzer
