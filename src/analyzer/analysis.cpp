// relso-scan's analysis of one program: every occurrence the converter finds, judged instruction or not.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "analyzer/analyzer.h"
#include "analyzer/decoder.h"
#include "analyzer/descent.h"
#include "analyzer/evidence.h"
#include "analyzer/image.h"
#include "analyzer/packers.h"
#include "analyzer/registers.h"
#include "analyzer/routines.h"
#include "engine/occurrences.h"

namespace analyzer {
namespace {

// Work stays bounded on files of pathological content (a file of nothing
// but E6 42): readings around unreached occurrences, and the disassembly shown.
constexpr int ReadingsMax = 20000;
constexpr std::size_t ContextMax = 2000;

struct Judgement {
  Verdict verdict;
  std::string reason;
};

struct Judge {
  const ProgramImage& image;
  Decoder& decoder;
  const CodeMap& map;
  RoutineFinder& routines;
  mutable int readings = 0;

  // The segment to show an address in: the code's own where it is known.
  std::uint16_t SegmentOf(std::uint32_t lin) const {
    if (image.kind == ProgramKind::Com) return 0;
    if (map.Is(image, lin, Start)) return map.segment[lin - image.base];
    if (const auto cs = map.CodeSegmentHolding(lin)) return *cs;
    if (image.cs * 16u <= lin && lin - image.cs * 16u < 0x10000) return image.cs;
    return static_cast<std::uint16_t>(lin >> 4);
  }

  std::string Address(std::uint32_t lin) const {
    const std::uint16_t cs = SegmentOf(lin);
    return Hex(cs, 4) + ":" + Hex(lin - cs * 16u, 4);
  }

  // A data segment the code sets up, lying past all reached code, that holds `lin`.
  std::optional<std::uint16_t> DataSegmentHolding(std::uint32_t lin) const {
    for (const std::uint16_t ds : map.dataSegments) {
      const std::uint32_t from = ds * 16u;
      if (from >= image.base && map.codeEnd <= from && lin >= from && lin - from < 0x10000) return ds;
    }
    return std::nullopt;
  }

  // The bytes from the end of a CALL that never returns up to `lin` are claimed by nothing.
  bool AfterNoReturn(std::uint32_t lin) const {
    constexpr std::uint32_t Reach = 512;
    for (std::uint32_t at = lin; at >= image.base && lin - at < Reach; --at) {
      if (map.afterNoReturn.count(at) != 0) return true;
      if (at == image.base || map.Is(image, at - 1, Start | Interior | Data)) return map.afterNoReturn.count(at) != 0;
    }
    return false;
  }

  // The reached instruction that holds `lin`, if any.
  std::optional<std::uint32_t> Holder(std::uint32_t lin) const {
    for (std::uint32_t back = 1; back <= 15 && lin >= image.base + back; ++back) {
      const std::uint32_t at = lin - back;
      if (map.Is(image, at, Start) && at + static_cast<std::uint32_t>(decoder.Length(at)) > lin) return at;
    }
    return std::nullopt;
  }

  std::string Text(std::uint32_t lin) const {
    const std::uint16_t cs = SegmentOf(lin);
    return decoder.Text(cs, static_cast<std::uint16_t>(lin - cs * 16u));
  }

  // Each rule gives a verdict with its reason, or leaves the occurrence to the next.
  using Rule = std::optional<Judgement> (Judge::*)(std::uint32_t) const;

  std::optional<Judgement> Reached(std::uint32_t lin) const {
    if (!map.Is(image, lin, Start)) return std::nullopt;
    return Judgement{Verdict::Instruction, ReasonAt(lin)};
  }

  std::optional<Judgement> InsideReached(std::uint32_t lin) const {
    const auto holder = Holder(lin);
    if (!holder) return std::nullopt;
    // Prefixes before the opcode (a segment override, say) leave it the same instruction.
    const std::uint32_t end = *holder + static_cast<std::uint32_t>(decoder.Length(*holder));
    const std::uint16_t cs = SegmentOf(*holder);
    const cs_insn* insn = decoder.At(cs, static_cast<std::uint16_t>(*holder - cs * 16u));
    if (end == lin + 2 && insn != nullptr && (insn->id == X86_INS_OUT || insn->id == X86_INS_IN))
      return Judgement{Verdict::Instruction, ReasonAt(*holder)};
    return Judgement{Verdict::NotInstruction, "inside the instruction " + Text(*holder) + " at " + Address(*holder)};
  }

  std::optional<Judgement> UsedAsData(std::uint32_t lin) const {
    if (!map.Is(image, lin, Data) && !map.Is(image, lin + 1, Data)) return std::nullopt;
    return Judgement{Verdict::NotInstruction, ReasonAt(map.Is(image, lin, Data) ? lin : lin + 1)};
  }

  std::optional<Judgement> InDataSegment(std::uint32_t lin) const {
    const auto segment = DataSegmentHolding(lin);
    if (!segment) return std::nullopt;
    return Judgement{Verdict::NotInstruction,
                     "not reached; in the data segment " + Hex(*segment, 4) + " the code loads into DS, past all its code"};
  }

  std::optional<Judgement> InsideText(std::uint32_t lin) const {
    if (!InText(image, lin)) return std::nullopt;
    return Judgement{Verdict::NotInstruction, "not reached; inside text"};
  }

  std::optional<Judgement> AfterNoReturnCall(std::uint32_t lin) const {
    if (!AfterNoReturn(lin)) return std::nullopt;
    return Judgement{Verdict::Unsure, "not reached; after a CALL of a routine that never returns: data, or a routine of its own"};
  }

  std::optional<Judgement> BesideSenseless(std::uint32_t lin) const {
    if (!SenselessNeighbours(image, map, lin)) return std::nullopt;
    return Judgement{Verdict::NotInstruction, Senseless()};
  }

  std::optional<Judgement> TooMany(std::uint32_t) const {
    if (++readings <= ReadingsMax) return std::nullopt;
    return Judgement{Verdict::Unsure, "not reached; too many occurrences to read the code around each"};
  }

  std::optional<Judgement> InRoutine(std::uint32_t lin) const {
    const auto routine = lin < ConventionalMemory ? routines.Around(lin) : std::nullopt;
    if (!routine) return std::nullopt;
    return Judgement{Verdict::Instruction, "not reached from the entry point, but inside a routine that reads as code from " +
                                               Address(routine->start) + " to its end at " + Address(routine->end)};
  }

  // Read from well before the occurrence: how the bytes around read as code.
  std::optional<Judgement> ReadAsCode(std::uint32_t lin) const {
    const Reading reading = ReadAround(image, decoder, map, lin);
    std::string idioms;
    for (const std::string& idiom : reading.idioms) idioms += (idioms.empty() ? "" : ", ") + idiom;
    if (!reading.aligned)
      return Judgement{Verdict::NotInstruction,
                       "not reached; read as code it lies inside " +
                           (reading.cover != 0 ? Text(reading.cover) + " at " + Address(reading.cover) : "another instruction")};
    if (reading.senseless) return Judgement{Verdict::NotInstruction, Senseless()};
    if (reading.skipped) return Judgement{Verdict::NotInstruction, "not reached; bytes the code around them jumps over"};
    if (reading.undecodable > 0 || reading.odd > 0)
      return Judgement{Verdict::NotInstruction, "not reached; the bytes around it do not read as code"};
    if (reading.Speaker())
      return Judgement{Verdict::Instruction, "not reached from the entry point, but reads as speaker code (" + idioms + ")"};
    return Judgement{Verdict::Unsure, "not reached; reads as code, but no speaker code around it" +
                                          (idioms.empty() ? std::string() : " (only " + idioms + ")")};
  }

  void Decide(Finding& finding, std::uint32_t lin) const {
    // A routine that holds together decides before the text around it: the
    // string before its start or after its return is not its own (it checks its own bytes).
    static constexpr Rule Rules[] = {&Judge::Reached,        &Judge::InsideReached,   &Judge::UsedAsData,
                                     &Judge::InDataSegment,  &Judge::AfterNoReturnCall, &Judge::BesideSenseless,
                                     &Judge::TooMany,        &Judge::InRoutine,       &Judge::InsideText,
                                     &Judge::ReadAsCode};
    for (const Rule rule : Rules) {
      if (auto judgement = (this->*rule)(lin)) {
        finding.verdict = judgement->verdict;
        finding.reason = std::move(judgement->reason);
        return;
      }
    }
  }

  std::string ReasonAt(std::uint32_t lin) const { return map.reasons[map.why[lin - image.base]]; }
  static std::string Senseless() { return "not reached; read as code, the port access beside it makes no sense with it"; }

  // A few instructions before the occurrence, the one that holds it, and a few after.
  std::vector<std::string> Context(std::uint32_t lin) const {
    std::uint32_t from = lin;
    int starts = 0;
    for (std::uint32_t back = 1; back <= 24 && lin >= image.base + back && starts < 3; ++back)
      if (map.Is(image, lin - back, Start)) {
        from = lin - back;
        ++starts;
      }
    if (starts == 0) {
      const Reading reading = ReadAround(image, decoder, map, lin);
      from = reading.aligned ? reading.start : (reading.cover != 0 ? reading.cover : lin);
      // Keep the last three instructions before the occurrence.
      std::vector<std::uint32_t> seen;
      for (std::uint32_t at = from; at < lin && seen.size() < 64;) {
        seen.push_back(at);
        const int length = decoder.Length(at);
        at += length == 0 ? 1 : static_cast<std::uint32_t>(length);
      }
      if (seen.size() > 3) from = seen[seen.size() - 3];
    }
    std::vector<std::string> lines;
    int after = 0;
    for (std::uint32_t at = from; image.Contains(at) && after < 3 && lines.size() < 10;) {
      const int length = decoder.Length(at);
      const std::uint32_t size = length == 0 ? 1 : static_cast<std::uint32_t>(length);
      std::string bytes;
      for (std::uint32_t i = 0; i < size && i < 6; ++i) bytes += Hex(image.Byte(at + i), 2) + " ";
      bytes.resize(18, ' ');
      const bool holds = at <= lin && at + size > lin;
      lines.push_back(std::string(holds ? "> " : "  ") + Address(at) + "  " + bytes +
                      (length == 0 ? "(no instruction)" : Text(at)));
      if (at > lin) ++after;
      at += size;
    }
    return lines;
  }
};

// The bytes past an EXE's load image, which a program may read in and run
// itself: only routines that hold together there count as code.
struct Overlay {
  ProgramImage image;
  std::vector<std::uint32_t> entries;  // where the program calls into it, read into memory
  std::optional<Decoder> decoder;
  CodeMap map;
  std::optional<RoutineFinder> routines;
  int readings = 0;

  Overlay(const ProgramImage& program, const CodeMap& programMap) {
    image.file = program.file;
    image.imageStart = program.OverlayStart();
    image.imageSize = std::max<std::int64_t>(static_cast<std::int64_t>(program.file.size()) - image.imageStart, 0);
    image.base = 0;
    image.kind = ProgramKind::Exe;
    for (const std::int64_t offset : programMap.overlayEntries) entries.push_back(image.Linear(offset));
  }
};

void JudgeOverlay(Finding& finding, Overlay& overlay, std::int64_t offset) {
  finding.verdict = Verdict::NotInstruction;
  finding.reason = "in the overlay data past the load image";
  const ProgramImage& image = overlay.image;
  if (!image.InImage(offset) || !image.InImage(offset + 1)) return;
  if (!overlay.decoder) {
    overlay.decoder.emplace(image);
    if (overlay.entries.empty()) {
      overlay.map.mark.assign(static_cast<std::size_t>(image.imageSize), 0);
    } else {
      overlay.map = Descend(image, *overlay.decoder, overlay.entries);
    }
    overlay.routines.emplace(image, *overlay.decoder, overlay.map);
  }
  const std::uint32_t lin = image.Linear(offset);
  // The code the program reads in and calls, followed from there as the load image's is.
  const Judge judge{image, *overlay.decoder, overlay.map, *overlay.routines};
  for (const Judge::Rule rule : {&Judge::Reached, &Judge::InsideReached, &Judge::UsedAsData}) {
    if (auto judgement = (judge.*rule)(lin)) {
      finding.verdict = judgement->verdict;
      finding.reason = "in the overlay past the load image, " + judgement->reason;
      return;
    }
  }
  if (++overlay.readings > ReadingsMax || SenselessNeighbours(image, overlay.map, lin)) return;
  if (const auto routine = overlay.routines->Around(lin)) {
    finding.verdict = Verdict::Instruction;
    finding.reason = "in the overlay past the load image, inside a routine that reads as code from file offset " +
                     std::to_string(image.FileOffset(routine->start)) + " to " + std::to_string(image.FileOffset(routine->end));
  }
}

}  // namespace

const char* VerdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::Instruction: return "instruction";
    case Verdict::NotInstruction: return "not an instruction";
    case Verdict::Unsure: return "unsure";
  }
  return "";
}

const char* MethodName(int method) {
  static const char* const Names[] = {"OUT 42h,AL", "OUT 61h,AL", "IN AL,61h"};
  return method >= 1 && method <= MethodCount ? Names[method - 1] : "";
}

Analysis DescribeProgram(std::span<const std::uint8_t> bytes) {
  const ProgramImage image = ReadProgramImage(bytes);
  Analysis analysis;
  analysis.format = image.kind == ProgramKind::Exe ? "EXE" : "COM";
  analysis.packer = DetectPacker(image);
  analysis.note = image.note;
  analysis.entry = Hex(image.cs, 4) + ":" + Hex(image.ip, 4);
  analysis.size = static_cast<std::int64_t>(bytes.size());
  analysis.imageStart = image.imageStart;
  analysis.imageSize = image.imageSize;
  analysis.relocations = static_cast<std::int64_t>(image.relocations.size());
  return analysis;
}

namespace {

// What the code read in step from `start` holds in DX at `lin` (a routine
// no path reaches, read as the descent reads code); nothing where the reading
// does not land on `lin` or DX is not known there.
std::optional<std::uint16_t> DxBefore(const ProgramImage& image, Decoder& decoder, std::uint32_t start, std::uint32_t lin) {
  Registers regs;
  std::uint32_t at = start;
  while (at < lin) {
    const int length = decoder.Length(at);
    const std::uint16_t cs = static_cast<std::uint16_t>(at >> 4);
    const cs_insn* insn = length == 0 ? nullptr : decoder.At(cs, static_cast<std::uint16_t>(at - cs * 16u));
    if (insn == nullptr) return std::nullopt;
    regs.Step(*insn, at, image);
    at += static_cast<std::uint32_t>(length);
  }
  const auto dx = regs.Get(X86_REG_DX);
  return at == lin && dx ? std::optional<std::uint16_t>(dx->value) : std::nullopt;
}

// The accesses through DX with 42h or 61h in DX, and where the code names
// one of those ports at all, those with DX not known: in reached code, and in
// routines no path reaches that hold together as code around them.
std::vector<DxAccess> SpeakerThroughDx(const ProgramImage& image, Decoder& decoder, const CodeMap& map,
                                       RoutineFinder& routines) {
  std::vector<DxAccess> found;
  // Which of the two it is comes from the decoded instruction: a reached one
  // may start with a prefix byte.
  const auto name = [&](std::uint32_t lin, std::uint16_t cs, bool out, std::optional<std::uint16_t> port) {
    if (found.size() == DxAccessesMax || (port ? *port != 0x42 && *port != 0x61 : !map.speakerPorts)) return;
    found.push_back({image.FileOffset(lin), Hex(cs, 4) + ":" + Hex(lin - cs * 16u, 4), out ? "OUT DX,AL" : "IN AL,DX",
                     port ? Hex(*port, 2) + "h" : ""});
  };
  for (const PortAccess& access : map.portAccesses) name(access.lin, access.cs, access.out, access.port);
  int readings = 0;
  const std::uint32_t end = std::min<std::uint32_t>(image.base + static_cast<std::uint32_t>(image.imageSize), ConventionalMemory);
  for (std::uint32_t lin = image.base; lin < end && readings < ReadingsMax; ++lin) {
    const std::uint8_t op = image.Byte(lin);
    if ((op != 0xEE && op != 0xEC) || map.Is(image, lin, Start | Interior | Data)) continue;
    ++readings;
    const auto routine = routines.Around(lin, true);
    if (!routine) continue;
    const std::uint16_t cs = image.kind == ProgramKind::Com ? 0 : map.CodeSegmentHolding(lin).value_or(static_cast<std::uint16_t>(lin >> 4));
    // The routine read from its start may begin after the MOV that sets the
    // port: a MOV of a constant a little before that reads in step to the access counts.
    std::optional<std::uint16_t> port = DxBefore(image, decoder, routine->start, lin);
    for (std::uint32_t from = lin >= image.base + 40 ? lin - 40 : image.base; !port && from < routine->start; ++from)
      if ((image.Byte(from) & 0xF8) == 0xB8 || (image.Byte(from) == 0x66 && (image.Byte(from + 1) & 0xF8) == 0xB8)) port = DxBefore(image, decoder, from, lin);
    name(lin, cs, op == 0xEE, port);
  }
  std::sort(found.begin(), found.end(), [](const DxAccess& a, const DxAccess& b) { return a.offset < b.offset; });
  return found;
}

}  // namespace

std::vector<DxAccess> JudgeOccurrences(std::span<const std::uint8_t> bytes, bool context,
                                       const std::function<void(Finding&&)>& take) {
  const ProgramImage image = ReadProgramImage(bytes);
  const std::string packer = DetectPacker(image);
  if (!packer.empty()) {
    // A packed program's code is compressed: nothing in it is read as code.
    for (const Occurrence& occurrence : FindOccurrences(bytes)) {
      Finding finding{occurrence.method, occurrence.changeNumber, occurrence.offset, {}, Verdict::NotInstruction,
                      "packed payload (" + packer + "): unpack the program first", {}};
      take(std::move(finding));
    }
    return {};
  }
  const std::vector<Occurrence> occurrences = FindOccurrences(bytes);
  Decoder decoder(image);
  const CodeMap map = Descend(image, decoder);
  RoutineFinder routines(image, decoder, map);
  const Judge judge{image, decoder, map, routines};
  Overlay overlay(image, map);
  for (const Occurrence& occurrence : occurrences) {
    Finding finding;
    finding.method = occurrence.method;
    finding.changeNumber = occurrence.changeNumber;
    finding.offset = occurrence.offset;
    finding.verdict = Verdict::NotInstruction;
    if (image.kind == ProgramKind::Exe && occurrence.offset < image.imageStart) {
      finding.reason = occurrence.offset + 1 >= image.relocStart && occurrence.offset < image.relocEnd
                           ? "in the relocation table"
                           : "in the EXE header";
    } else if (!image.InImage(occurrence.offset) || !image.InImage(occurrence.offset + 1)) {
      // DOS loads no more of a COM program than its one segment holds: the rest never runs.
      if (image.kind == ProgramKind::Com) {
        finding.reason = "past the 65,280 bytes DOS loads of a COM program";
      } else {
        JudgeOverlay(finding, overlay, occurrence.offset);
      }
    } else {
      const std::uint32_t lin = image.Linear(occurrence.offset);
      finding.address = judge.Address(lin);
      judge.Decide(finding, lin);
      if (context && occurrences.size() <= ContextMax) finding.context = judge.Context(lin);
    }
    take(std::move(finding));
  }
  return SpeakerThroughDx(image, decoder, map, routines);
}

Analysis AnalyzeProgram(std::span<const std::uint8_t> bytes, bool context) {
  Analysis analysis = DescribeProgram(bytes);
  analysis.dxAccesses =
      JudgeOccurrences(bytes, context, [&](Finding&& finding) { analysis.findings.push_back(std::move(finding)); });
  return analysis;
}

}  // namespace analyzer
