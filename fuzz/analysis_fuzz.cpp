// Fuzz target: relso-scan's analysis of arbitrary bytes as a DOS program, and
// every form it is shown in; each verdict must hold what the file holds.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <sstream>

#include "analyzer/analyzer.h"
#include "analyzer/reports.h"
#include "engine/occurrences.h"
#include "fuzz_os.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const analyzer::Analysis analysis = analyzer::AnalyzeProgram(bytes, true);
  const auto occurrences = FindOccurrences(bytes);
  if (analysis.findings.size() != occurrences.size()) std::abort();
  for (std::size_t i = 0; i < occurrences.size(); ++i) {
    const analyzer::Finding& finding = analysis.findings[i];
    if (finding.method != occurrences[i].method || finding.changeNumber != occurrences[i].changeNumber ||
        finding.offset != occurrences[i].offset)
      std::abort();
    // An instruction in the load image has an address there; one past it lies
    // in an EXE's overlay, which the program loads where it likes.
    const bool inImage = finding.offset < analysis.imageStart + analysis.imageSize;
    if (finding.verdict == analyzer::Verdict::Instruction && inImage && finding.address.empty()) std::abort();
    if (finding.verdict == analyzer::Verdict::Instruction && !inImage && analysis.format != "EXE") std::abort();
  }
  // A speaker access through DX named is an OUT DX,AL or IN AL,DX of the load
  // image; it is named where the instruction starts, before any prefix bytes.
  const auto prefix = [](std::uint8_t b) {
    return b == 0x26 || b == 0x2E || b == 0x36 || b == 0x3E || b == 0x64 || b == 0x65 || b == 0x66 || b == 0x67 ||
           b == 0xF0 || b == 0xF2 || b == 0xF3;
  };
  const std::int64_t imageEnd = analysis.imageStart + analysis.imageSize;
  for (const analyzer::DxAccess& access : analysis.dxAccesses) {
    if (access.offset < analysis.imageStart || access.offset >= imageEnd) std::abort();
    std::int64_t at = access.offset;
    while (at < imageEnd && prefix(bytes[static_cast<std::size_t>(at)])) ++at;
    if (at >= imageEnd || bytes[static_cast<std::size_t>(at)] != (access.instruction == "OUT DX,AL" ? 0xEE : 0xEC))
      std::abort();
  }
  const std::string mak = analyzer::MakFile(analysis, "FUZZ.EXE");
  if (mak.size() < 2 || mak.compare(mak.size() - 2, 2, "\r\n") != 0) std::abort();
  // The table and JSON, written as relso-scan writes them.
  std::ostringstream text;
  for (const auto writer : {analyzer::TableWriter, analyzer::JsonWriter}) {
    const auto report = writer(text, analysis, "FUZZ.EXE");
    for (const analyzer::Finding& finding : analysis.findings) report->Add(finding);
    report->Finish(analysis.dxAccesses);
  }
  return 0;
}
