// The analysis as JSON, for tools.
#include <nlohmann/json.hpp>

#include "analyzer/reports.h"

namespace analyzer {

std::string JsonReport(const Analysis& analysis, const std::string& name) {
  nlohmann::ordered_json report;
  report["file"] = name;
  report["format"] = analysis.format;
  report["packer"] = analysis.packer.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(analysis.packer);
  if (!analysis.note.empty()) report["note"] = analysis.note;
  report["size"] = analysis.size;
  report["load_image"] = {{"offset", analysis.imageStart}, {"size", analysis.imageSize}};
  report["relocations"] = analysis.relocations;
  report["entry"] = analysis.entry;
  auto& methods = report["methods"] = nlohmann::ordered_json::array();
  for (int method = 1; method <= MethodCount; ++method) {
    const MethodCounts counts = CountsOf(analysis, method);
    methods.push_back({{"method", method},
                       {"instruction", MethodName(method)},
                       {"instructions", counts.real},
                       {"not_instructions", counts.notReal},
                       {"unsure", counts.unsure}});
  }
  auto& occurrences = report["occurrences"] = nlohmann::ordered_json::array();
  for (const Finding& finding : analysis.findings) {
    nlohmann::ordered_json entry = {{"method", finding.method},
                                    {"change_number", finding.changeNumber},
                                    {"offset", finding.offset},
                                    {"address", finding.address.empty() ? nlohmann::ordered_json(nullptr)
                                                                        : nlohmann::ordered_json(finding.address)},
                                    {"verdict", VerdictName(finding.verdict)},
                                    {"reason", finding.reason}};
    if (!finding.context.empty()) entry["context"] = finding.context;
    occurrences.push_back(std::move(entry));
  }
  // Names and texts from the file may hold bytes that are not UTF-8.
  return report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace analyzer
