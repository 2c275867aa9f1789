// Routines no path reaches: where one starts, and that it decodes in step from there to its return.
#include <algorithm>
#include <vector>

#include "analyzer/evidence.h"

namespace analyzer {
namespace {

constexpr std::uint32_t Back = 96;      // bytes before an occurrence where its routine may start
constexpr int InstructionsMax = 64;     // instructions from a routine's start to its return
constexpr std::uint32_t RoutineMax = 320;

bool Printable(std::uint8_t byte) { return byte >= 0x20 && byte < 0x7F; }

// The code before `s` has ended: a return or jump ends there, padding or a
// string's terminating zero lies there, or a routine's frame is set up at `s`.
bool EntryAt(const ProgramImage& image, Decoder& decoder, const CodeMap& map, std::uint32_t s) {
  if (!image.Contains(s, 3)) return false;
  const std::uint8_t b0 = image.Byte(s), b1 = image.Byte(s + 1), b2 = image.Byte(s + 2);
  if (b0 == 0x55 && ((b1 == 0x89 && b2 == 0xE5) || (b1 == 0x8B && b2 == 0xEC))) return true;
  if (s <= image.base) return false;
  if (map.Is(image, s - 1, Start | Interior)) return true;
  const std::uint8_t before = image.Byte(s - 1);
  if (before == 0x00 || before == 0x90 || before == 0xCC || before == 0xC3 || before == 0xCB || before == 0xCF)
    return true;
  for (std::uint32_t back = 2; back <= 3 && s >= image.base + back; ++back)
    if (decoder.Length(s - back) == static_cast<int>(back) && decoder.Transfer(s - back)) return true;
  return false;
}

// Port accesses back to back that no code makes: the byte read from port 61h
// written to the timer, or one byte written to both ports.
bool Senseless(const ProgramImage& image, std::uint32_t first, std::uint32_t second) {
  const auto kind = [&](std::uint32_t at) {
    const std::uint8_t op = image.Byte(at), port = image.Byte(at + 1);
    return op == 0xE4 && port == 0x61 ? 1 : op == 0xE6 && port == 0x42 ? 2 : op == 0xE6 && port == 0x61 ? 3 : 0;
  };
  const int a = kind(first), b = kind(second);
  return (a == 1 && b == 2) || (a == 2 && b == 3) || (a == 3 && b == 2) || (a == 1 && b == 1);
}

struct Run {
  std::vector<std::uint32_t> starts;
  std::uint32_t end = 0;
};

// Decodes from `s` through `lin` to the routine's return or jump; empty where it does not hold together.
std::optional<Run> DecodeRoutine(const ProgramImage& image, Decoder& decoder, const CodeMap& map, std::uint32_t s,
                                 std::uint32_t lin) {
  Run run;
  std::vector<std::uint32_t> targets;
  std::uint32_t at = s;
  bool passed = false;
  while (static_cast<int>(run.starts.size()) < InstructionsMax && at - s < RoutineMax) {
    passed = passed || at == lin;
    if (at > lin && !passed) return std::nullopt;  // read this way, an instruction holds it
    const int length = decoder.Length(at);
    if (length == 0 || !image.Contains(at, static_cast<std::uint32_t>(length)) ||
        OddInstruction(image, at, length))
      return std::nullopt;
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(length); ++i)
      if (map.Is(image, at + i, Start | Interior | Data)) return std::nullopt;
    run.starts.push_back(at);
    const cs_insn* insn = decoder.At(static_cast<std::uint16_t>(at >> 4), static_cast<std::uint16_t>(at & 15));
    if (insn == nullptr) return std::nullopt;
    const cs_x86_op* op = Operand(*insn, 0);
    const bool relative = (IsBranch(*insn) || insn->id == X86_INS_JMP || insn->id == X86_INS_CALL) && op != nullptr &&
                          op->type == X86_OP_IMM;
    if (relative) {
      const std::uint32_t target = (at & ~0xFu) + static_cast<std::uint16_t>(op->imm);
      if (!image.Contains(target) || map.Is(image, target, Interior | Data)) return std::nullopt;
      targets.push_back(target);
    }
    const bool ends = IsReturn(*insn) || IsJump(*insn);
    at += static_cast<std::uint32_t>(length);
    if (ends) {
      if (!passed) return std::nullopt;  // the code before it ended first
      run.end = at;
      break;
    }
  }
  if (run.end == 0) return std::nullopt;
  // Its branches land on its own instructions or outside it.
  for (const std::uint32_t target : targets)
    if (target >= s && target < run.end && !std::binary_search(run.starts.begin(), run.starts.end(), target))
      return std::nullopt;
  return run;
}

// AL is set before an OUT in the routine, or used after an IN before it is set again.
bool Fed(const ProgramImage& image, Decoder& decoder, const Run& run, std::uint32_t lin) {
  const bool in = image.Byte(lin) == 0xE4;
  const auto hit = std::find(run.starts.begin(), run.starts.end(), lin);
  if (hit == run.starts.end()) return false;
  const auto decode = [&](std::uint32_t at) {
    return decoder.At(static_cast<std::uint16_t>(at >> 4), static_cast<std::uint16_t>(at & 15));
  };
  if (!in) {
    for (auto it = run.starts.begin(); it != hit; ++it)
      if (const cs_insn* insn = decode(*it); insn != nullptr && UsesAl(*insn, CS_AC_WRITE)) return true;
    return false;
  }
  for (auto it = hit + 1; it != run.starts.end(); ++it) {
    const cs_insn* insn = decode(*it);
    if (insn == nullptr) return false;
    if (UsesAl(*insn, CS_AC_READ)) return true;
    if (UsesAl(*insn, CS_AC_WRITE)) return false;
  }
  return false;
}

}  // namespace

bool SenselessNeighbours(const ProgramImage& image, Decoder& decoder, std::uint32_t lin) {
  if (image.Contains(lin + 2, 2) && decoder.Length(lin) == 2 && Senseless(image, lin, lin + 2)) return true;
  return lin >= image.base + 2 && decoder.Length(lin - 2) == 2 && Senseless(image, lin - 2, lin);
}

std::optional<Routine> RoutineAround(const ProgramImage& image, Decoder& decoder, const CodeMap& map,
                                     std::uint32_t lin) {
  const std::uint32_t earliest = lin >= image.base + Back ? lin - Back : image.base;
  for (std::uint32_t s = lin + 1; s-- > earliest;) {
    if (map.Is(image, s, Start | Interior | Data)) break;
    if (!EntryAt(image, decoder, map, s)) continue;
    const auto run = DecodeRoutine(image, decoder, map, s, lin);
    if (!run || !Fed(image, decoder, *run, lin)) continue;
    std::uint32_t printable = 0;
    for (std::uint32_t at = s; at < run->end; ++at) printable += Printable(image.Byte(at)) ? 1 : 0;
    if (printable * 4 >= (run->end - s) * 3) continue;
    return Routine{s, run->end};
  }
  return std::nullopt;
}

}  // namespace analyzer
