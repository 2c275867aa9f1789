// The analysis as JSON, for tools: written as the findings come, so that a
// file of a million occurrences needs no more memory than one of ten.
#include <nlohmann/json.hpp>

#include <algorithm>

#include "analyzer/reports.h"

namespace analyzer {
namespace {

using Value = nlohmann::ordered_json;

// `value` as it stands `level` spaces deep in a document indented by two.
// Names and texts from the file may hold bytes that are not UTF-8.
std::string Dumped(const Value& value, int level) {
  const std::string text = value.dump(2, ' ', false, Value::error_handler_t::replace);
  std::string indented;
  indented.reserve(text.size());
  for (const char c : text) {
    indented += c;
    // A newline inside a string is written as \n: every one here ends a line.
    if (c == '\n') indented.append(static_cast<std::size_t>(level), ' ');
  }
  return indented;
}

// A JSON string; one of plain ASCII, the common case, is quoted without the library.
std::string Quoted(const std::string& text) {
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
    return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
  });
  return plain ? '"' + text + '"' : Value(text).dump(-1, ' ', false, Value::error_handler_t::replace);
}

class Json final : public ReportWriter {
 public:
  Json(std::ostream& out, const Analysis& layout, const std::string& name);
  void Add(const Finding& finding) override;
  void Finish(const std::vector<DxAccess>& dxAccesses) override;
};

Json::Json(std::ostream& out, const Analysis& layout, const std::string& name) : ReportWriter(out) {
  Value head;
  head["file"] = name;
  head["format"] = layout.format;
  head["packer"] = layout.packer.empty() ? Value(nullptr) : Value(layout.packer);
  if (!layout.note.empty()) head["note"] = layout.note;
  head["size"] = layout.size;
  head["load_image"] = {{"offset", layout.imageStart}, {"size", layout.imageSize}};
  head["relocations"] = layout.relocations;
  head["entry"] = layout.entry;
  std::string text = Dumped(head, 0);
  text.resize(text.size() - 2);  // the object goes on: its closing "\n}" comes last
  out_ << text << ",\n  \"occurrences\": [";
}

void Json::Add(const Finding& finding) {
  tally_.Count(finding);
  // Written field by field, as Dumped would write the object: a report of
  // millions of occurrences spends its time here.
  std::string text = any_ ? ",\n    {\n" : "\n    {\n";
  text += "      \"method\": " + std::to_string(finding.method) + ",\n";
  text += "      \"change_number\": " + std::to_string(finding.changeNumber) + ",\n";
  text += "      \"offset\": " + std::to_string(finding.offset) + ",\n";
  text += "      \"address\": " + (finding.address.empty() ? std::string("null") : Quoted(finding.address)) + ",\n";
  text += "      \"verdict\": " + Quoted(VerdictName(finding.verdict)) + ",\n";
  text += "      \"reason\": " + Quoted(finding.reason);
  if (!finding.context.empty()) {
    text += ",\n      \"context\": [";
    for (std::size_t i = 0; i < finding.context.size(); ++i)
      text += (i == 0 ? "\n        " : ",\n        ") + Quoted(finding.context[i]);
    text += "\n      ]";
  }
  out_ << text << "\n    }";
  any_ = true;
}

void Json::Finish(const std::vector<DxAccess>& dxAccesses) {
  Value methods = Value::array();
  for (int method = 1; method <= MethodCount; ++method) {
    const MethodCounts& counts = tally_.Of(method);
    methods.push_back({{"method", method},
                       {"instruction", MethodName(method)},
                       {"instructions", counts.real},
                       {"not_instructions", counts.notReal},
                       {"unsure", counts.unsure}});
  }
  Value dx = Value::array();
  for (const DxAccess& access : dxAccesses)
    dx.push_back({{"offset", access.offset},
                  {"address", access.address},
                  {"instruction", access.instruction},
                  {"port", access.port.empty() ? Value(nullptr) : Value(access.port)}});
  out_ << (any_ ? "\n  ]" : "]") << ",\n  \"dx_accesses\": " << Dumped(dx, 2);
  if (!dxAccesses.empty()) out_ << ",\n  \"dx_note\": " << Quoted(DxSummary(dxAccesses.size()));
  out_ << ",\n  \"methods\": " << Dumped(methods, 2) << "\n}\n";
}

}  // namespace

std::unique_ptr<ReportWriter> JsonWriter(std::ostream& out, const Analysis& layout, const std::string& name) {
  return std::make_unique<Json>(out, layout, name);
}

}  // namespace analyzer
