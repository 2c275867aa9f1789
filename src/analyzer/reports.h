// The forms an analysis is shown in: the table a person reads, JSON for tools, the MAK file for relso, a summary line.
#pragma once

#include <ostream>
#include <string>

#include "analyzer/analyzer.h"

namespace analyzer {

void PrintTable(std::ostream& out, const Analysis& analysis, const std::string& name);
std::string JsonReport(const Analysis& analysis, const std::string& name);
// A DOS text file (CR LF) that makes relso convert exactly the occurrences judged instructions.
std::string MakFile(const Analysis& analysis, const std::string& name);
// One line for a program of a collection: format, packer, and real / not / unsure per method.
std::string SummaryLine(const Analysis& analysis, const std::string& name);

struct MethodCounts {
  int real = 0, notReal = 0, unsure = 0;
};
MethodCounts CountsOf(const Analysis& analysis, int method);

}  // namespace analyzer
