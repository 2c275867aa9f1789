// Routines no path reaches: where one starts, and that it decodes in step from there to its return.
#include "analyzer/routines.h"

#include <algorithm>
#include <vector>

#include "analyzer/evidence.h"

namespace analyzer {
namespace {

constexpr std::uint32_t Back = 96;      // bytes before an occurrence where its routine may start
constexpr int TriesMax = 6;             // starts read through to their return, for one occurrence
constexpr std::size_t InstructionsMax = 64;    // instructions from a routine's start to its return
constexpr std::uint32_t RoutineMax = 320;
// 386-era code spends prefixes on most instructions and keeps locals on the
// stack: its routines are this many times longer.
constexpr std::uint32_t WideScale = 2;
constexpr std::size_t ReadingSpan = ConventionalMemory + 2 * WideScale * RoutineMax;


// Code ends at `end`: a few instructions read in step from shortly before,
// none of the kinds data makes, land exactly there.
bool CodeEndsAt(const ProgramImage& image, Decoder& decoder, const CodeMap& map, std::uint32_t end) {
  for (std::uint32_t from = end >= image.base + 12 ? end - 12 : image.base; from + 2 <= end; ++from) {
    std::uint32_t at = from;
    int count = 0;
    while (at < end) {
      const int length = decoder.Length(at);
      if (length == 0 || OddInstruction(image, at, length, map.wide)) break;
      at += static_cast<std::uint32_t>(length);
      ++count;
    }
    if (at == end && count >= 2) return true;
  }
  return false;
}


// The length of a filler instruction compilers put between routines that
// ends at `s` (LEA SI,[SI+0], XCHG EAX,EAX), 0 where none does.
std::uint32_t FillerBefore(const ProgramImage& image, std::uint32_t s) {
  struct Filler {
    std::uint32_t length;
    std::uint8_t bytes[4];
  };
  static constexpr Filler Fillers[] = {{4, {0x8D, 0xB4, 0x00, 0x00}}, {4, {0x8D, 0xB6, 0x00, 0x00}},
                                       {3, {0x8D, 0x74, 0x00}}, {3, {0x8D, 0x76, 0x00}}, {2, {0x66, 0x90}}};
  for (const Filler& filler : Fillers) {
    if (s < image.base + filler.length || !image.Contains(s - filler.length, filler.length)) continue;
    bool same = true;
    for (std::uint32_t i = 0; i < filler.length; ++i) same = same && image.Byte(s - filler.length + i) == filler.bytes[i];
    if (same) return filler.length;
  }
  return 0;
}

// The target of a direct jump, branch or call at `at`, read as Decoder::Linear reads it.
std::uint32_t TargetOf(const cs_insn& insn, std::uint32_t at) {
  const cs_x86_op* op = Operand(insn, 0);
  return SegmentAround(at) * 16u + static_cast<std::uint16_t>(op != nullptr ? op->imm : 0);
}

bool Direct(const cs_insn& insn) {
  const cs_x86_op* op = Operand(insn, 0);
  return op != nullptr && op->type == X86_OP_IMM && insn.id != X86_INS_LJMP && insn.id != X86_INS_LCALL;
}

// A few instructions from `from` branch or jump back to `back` or after it, before `from`.
bool BranchesBack(Decoder& decoder, std::uint32_t from, std::uint32_t back) {
  std::uint32_t at = from;
  for (int i = 0; i < 8; ++i) {
    const cs_insn* insn = decoder.Linear(at);
    if (insn == nullptr || IsReturn(*insn)) return false;
    if ((IsBranch(*insn) || IsJump(*insn)) && Direct(*insn)) {
      const std::uint32_t target = TargetOf(*insn, at);
      if (target >= back && target < from) return true;
    }
    if (IsJump(*insn)) return false;
    at += insn->size;
  }
  return false;
}

// A direct jump a little ahead, within a routine's length: the code goes on
// after the bytes it skips (a loop's test, an else branch).
bool JumpsAhead(const cs_insn& insn, std::uint32_t at, std::uint32_t limit) {
  if (!IsJump(insn) || !Direct(insn)) return false;
  const std::uint32_t target = TargetOf(insn, at);
  return target > at && target - at <= limit;
}

// A jump that ends at `s` goes a few bytes on, past `past`: the code goes on
// there, and the bytes it jumps over are data, not a routine.
constexpr std::uint32_t Over = 64;
bool JumpsOver(const ProgramImage& image, Decoder& decoder, const CodeMap& map, std::uint32_t s, std::uint32_t past) {
  for (const std::uint32_t back : {2u, 3u}) {
    if (s < image.base + back || image.Byte(s - back) != (back == 2 ? 0xEB : 0xE9) ||
        decoder.Length(s - back) != static_cast<int>(back))
      continue;
    if (map.Is(image, s - back, Interior) || (map.Is(image, s - 1, Start | Interior) && !map.Is(image, s - back, Start)))
      continue;
    const auto rel = back == 2 ? static_cast<std::int32_t>(static_cast<std::int8_t>(image.Byte(s - 1)))
                               : static_cast<std::int32_t>(static_cast<std::int16_t>(image.Word(s - 2)));
    if (rel <= 0 || static_cast<std::uint32_t>(rel) > Over || s + static_cast<std::uint32_t>(rel) <= past) continue;
    // A loop's test after its body (as unoptimised code has it) branches back over them: they are its body.
    return !BranchesBack(decoder, s + static_cast<std::uint32_t>(rel), s);
  }
  return false;
}

// A routine after weak evidence of its start holds more than one instruction
// beside the occurrence and its end.
constexpr std::size_t WeakRoutineMin = 3;


// The instruction changes SP otherwise than by a push or pop: through SP or,
// in 386-era code, ESP (SUB ESP,n for locals, LEAVE with a 66h prefix).
bool WritesSp(const cs_insn& insn) {
  const cs_detail* detail = insn.detail;
  if (detail == nullptr) return true;
  const auto sp = [](unsigned reg) { return reg == X86_REG_SP || reg == X86_REG_ESP; };
  for (int i = 0; i < detail->x86.op_count; ++i) {
    const cs_x86_op& op = detail->x86.operands[i];
    if (op.type == X86_OP_REG && sp(op.reg) && (op.access & CS_AC_WRITE) != 0) return true;
  }
  for (int i = 0; i < detail->regs_write_count; ++i)
    if (sp(detail->regs_write[i])) return true;
  return false;
}

struct Run {
  std::vector<std::uint32_t> starts;
  std::uint32_t end = 0;
  std::vector<std::uint32_t> targets;  // of its branches and jumps
  std::vector<std::pair<std::uint32_t, std::uint32_t>> skipped;  // from a jump ahead to its target

  // The code runs through `lin`: it lies in no stretch a jump goes over, or a
  // branch lands in that stretch before it (a loop's body after its test).
  bool Runs(std::uint32_t lin) const {
    for (const auto& stretch : skipped) {
      const std::uint32_t from = stretch.first;
      if (lin >= from && lin < stretch.second &&
          std::none_of(targets.begin(), targets.end(), [&](std::uint32_t t) { return t >= from && t <= lin; }))
        return false;
    }
    return true;
  }
};

// Decodes from `s` past `lin` to the routine's return or jump; empty where it does not hold together.
std::optional<Run> DecodeRoutine(const ProgramImage& image, Decoder& decoder, const CodeMap& map, std::uint32_t s,
                                 std::uint32_t lin) {
  Run run;
  std::vector<std::uint32_t>& targets = run.targets;
  std::uint32_t at = s;
  int depth = 0;
  bool counted = true;
  const std::uint32_t scale = map.wide ? WideScale : 1;
  while (run.starts.size() < scale * InstructionsMax && at - s < scale * RoutineMax) {
    const int length = decoder.Length(at);
    if (length == 0 || !image.Contains(at, static_cast<std::uint32_t>(length)) ||
        OddInstruction(image, at, length, map.wide))
      return std::nullopt;
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(length); ++i)
      if (map.Is(image, at + i, Start | Interior | Data)) return std::nullopt;
    run.starts.push_back(at);
    const std::uint16_t cs = SegmentAround(at);
    const cs_insn* insn = decoder.Linear(at);
    if (insn == nullptr) return std::nullopt;
    if (Unlikely(*insn)) return std::nullopt;
    const cs_x86_op* op = Operand(*insn, 0);
    const bool direct = op != nullptr && op->type == X86_OP_IMM;
    // A jump through memory or a register ends nothing that can be checked.
    if (IsJump(*insn) && !direct) return std::nullopt;
    if ((IsBranch(*insn) || IsJump(*insn) || IsCall(*insn)) && direct) {
      const std::uint32_t target = cs * 16u + static_cast<std::uint16_t>(op->imm);
      if (!image.Contains(target) || map.Is(image, target, Interior | Data)) return std::nullopt;
      // A call goes to code found, or to the start of a routine; branches stay in the routine.
      if (IsCall(*insn)) {
        if (!map.Is(image, target, Start) && EntryAt(image, decoder, map, target) != Entry::Strong) return std::nullopt;
      } else if (!map.Is(image, target, Start)) {
        targets.push_back(target);
      }
    }
    const bool ahead = JumpsAhead(*insn, at, scale * RoutineMax);
    if (ahead) run.skipped.emplace_back(at + static_cast<std::uint32_t>(length), TargetOf(*insn, at));
    // A jump back to its own instruction closes a loop; a branch of the
    // routine past it shows that the routine goes on after it.
    const std::uint32_t next = at + static_cast<std::uint32_t>(length);
    const bool loops = IsJump(*insn) && direct && std::binary_search(run.starts.begin(), run.starts.end(), TargetOf(*insn, at)) &&
                       std::any_of(targets.begin(), targets.end(), [&](std::uint32_t t) { return t >= next; });
    const bool ends = IsReturn(*insn) || (IsJump(*insn) && !ahead && !loops);
    // What it pushes it pops before its end; past other changes of SP the count is given up.
    if (insn->id == X86_INS_PUSH || insn->id == X86_INS_PUSHF || insn->id == X86_INS_PUSHAW) {
      ++depth;
    } else if (insn->id == X86_INS_POP || insn->id == X86_INS_POPF || insn->id == X86_INS_POPAW) {
      if (--depth < 0 && counted) return std::nullopt;
    } else if (!IsCall(*insn) && !IsReturn(*insn) && WritesSp(*insn)) {
      counted = false;
    }
    if (ends && counted && depth != 0) return std::nullopt;
    const std::size_t n = run.starts.size();
    if (n >= 2 && decoder.Length(run.starts[n - 2]) == 2 && length == 2 && Senseless(image, run.starts[n - 2], at))
      return std::nullopt;
    // PUSH r / RET jumps to a register: no routine's end that data does not make as often.
    if (IsReturn(*insn) && n >= 2 && image.Byte(run.starts[n - 2]) >= 0x50 && image.Byte(run.starts[n - 2]) <= 0x57 &&
        decoder.Length(run.starts[n - 2]) == 1)
      return std::nullopt;
    at += static_cast<std::uint32_t>(length);
    if (ends) {
      if (at <= lin) return std::nullopt;  // a routine before the occurrence's
      run.end = at;
      break;
    }
  }
  if (run.end == 0) return std::nullopt;
  // Its branches land on its own instructions, or just past its end.
  for (const std::uint32_t target : targets)
    if (target != run.end && !std::binary_search(run.starts.begin(), run.starts.end(), target)) return std::nullopt;
  return run;
}

// AL is set by one of the two instructions before an OUT, or used by one of
// the two after an IN before anything sets it again (`returned`: or given
// back by the routine's return, as a port-reading helper does).
bool Fed(const ProgramImage& image, Decoder& decoder, const Run& run, std::uint32_t lin, bool returned) {
  const bool in = image.Byte(lin) == 0xE4 || image.Byte(lin) == 0xEC;
  const auto hit = std::find(run.starts.begin(), run.starts.end(), lin);
  if (hit == run.starts.end()) return false;
  const auto index = hit - run.starts.begin();
  for (std::ptrdiff_t k = 1; k <= 2; ++k) {
    const std::ptrdiff_t i = in ? index + k : index - k;
    if (i < 0 || i >= static_cast<std::ptrdiff_t>(run.starts.size())) return false;
    const cs_insn* insn = decoder.Linear(run.starts[static_cast<std::size_t>(i)]);
    if (insn == nullptr) return false;
    if (const auto fed = FedBy(*insn, in)) return *fed;
    if (in && returned && IsReturn(*insn)) return true;
  }
  return false;
}

// Bytes this close before a routine's start where a routine that reads across it may start.
constexpr std::uint32_t Across = 32;

// A routine may as well start shortly before `s` and read in step across it,
// `s` inside one of its instructions: two readings remain, and the bytes are
// no routine's for sure.
bool CrossedFromBefore(const ProgramImage& image, Decoder& decoder, const CodeMap& map, std::uint32_t s) {
  const std::uint32_t reach = (map.wide ? WideScale : 1) * Across;
  for (std::uint32_t from = s >= image.base + reach ? s - reach : image.base; from < s; ++from) {
    // A start after zeros is as doubtful as `s`.
    if (map.Is(image, from, Start | Interior | Data) || (from > image.base && image.Byte(from - 1) == 0) ||
        EntryAt(image, decoder, map, from) == Entry::None)
      continue;
    std::uint32_t at = from;
    std::uint32_t last = 0;
    int count = 0;
    while (at < s) {
      const int length = decoder.Length(at);
      if (length == 0 || OddInstruction(image, at, length, map.wide) || map.Is(image, at, Start | Interior | Data)) break;
      const cs_insn* insn = decoder.Linear(at);
      if (insn == nullptr || Unlikely(*insn) || IsReturn(*insn)) break;
      if (count > 0 && length == 2 && decoder.Length(last) == 2 && Senseless(image, last, at)) break;
      last = at;
      at += static_cast<std::uint32_t>(length);
      ++count;
    }
    if (at > s && count >= 3) return true;
  }
  return false;
}

}  // namespace

// The code before `s` has ended: reached code ends there, a return or jump
// that code reads in step to ends there, padding or a string's terminating
// zero lies there, or a routine's frame is set up at `s`. A lone byte that
// may end code (a return, a zero) is weak evidence.
Entry EntryAt(const ProgramImage& image, Decoder& decoder, const CodeMap& map, std::uint32_t s) {
  if (!image.Contains(s, 3)) return Entry::None;
  const std::uint8_t b0 = image.Byte(s), b1 = image.Byte(s + 1), b2 = image.Byte(s + 2);
  if (b0 == 0x55 && ((b1 == 0x89 && b2 == 0xE5) || (b1 == 0x8B && b2 == 0xEC))) return Entry::Strong;
  // PUSH EBP / MOV EBP,ESP: the frame of 386-era code.
  if (map.wide && b0 == 0x66 && b1 == 0x55 && b2 == 0x66 && image.Contains(s, 5) &&
      ((image.Byte(s + 3) == 0x89 && image.Byte(s + 4) == 0xE5) || (image.Byte(s + 3) == 0x8B && image.Byte(s + 4) == 0xEC)))
    return Entry::Strong;
  // The first byte of the image (or of an overlay) starts whatever it holds.
  if (s <= image.base) return s == image.base ? Entry::Strong : Entry::None;
  if (map.Is(image, s - 1, Start | Interior)) return Entry::Strong;
  // Filler that aligns a routine after the end of the one before.
  std::uint32_t end = s;
  for (std::uint32_t filler; map.wide && s - end < 16 && (filler = FillerBefore(image, end)) != 0;) end -= filler;
  if (end != s) return EntryAt(image, decoder, map, end) == Entry::None ? Entry::Weak : Entry::Strong;
  const auto byte = [&](std::uint32_t back) -> unsigned { return s >= image.base + back ? image.Byte(s - back) : 0x100u; };
  const auto pad = [](unsigned b) { return b == 0x00 || b == 0x90 || b == 0xCC; };
  const auto ret = [](unsigned b) { return b == 0xC3 || b == 0xCB || b == 0xCF; };
  // A string's terminating zero.
  if (byte(1) == 0x00) {
    int text = 0;
    for (std::uint32_t back = 2; back <= 4 && byte(back) >= 0x20 && byte(back) < 0x7F; ++back) ++text;
    if (text == 3) return Entry::Strong;
  }
  // Zeros end code where they end: not within their run, and not where code
  // read in step from shortly before holds them (the high bytes of an
  // immediate, as 386-era code has them everywhere).
  const bool zeros = byte(1) == 0x00 && (b0 == 0x00 || CodeEndsAt(image, decoder, map, s));
  if (!zeros && pad(byte(1)) && (byte(2) == byte(1) || ret(byte(2)))) return Entry::Strong;
  if (!zeros && byte(1) == 0x00) return Entry::Weak;
  bool weak = false;
  for (std::uint32_t back = 1; back <= 15 && s >= image.base + back; ++back) {
    // Only these bytes start a return or jump of that length; the test spares decoding every byte.
    // Longer ones jump through memory (a switch's JMP [table+BX*2], JMP [CS:BX+table]) or carry prefixes.
    const unsigned op = byte(back);
    const bool transfer = back == 1   ? ret(op)
                          : back == 2 ? op == 0xEB || op == 0xFF || (map.wide && op == 0x66 && ret(byte(1)))
                          : back == 3 ? op == 0xC2 || op == 0xCA || op == 0xE9 || op == 0xFF
                                      : op == 0xFF || Prefix(static_cast<std::uint8_t>(op));
    if (!transfer || decoder.Length(s - back) != static_cast<int>(back) || !decoder.Transfer(s - back)) continue;
    const cs_insn* insn = decoder.Linear(s - back);
    if (insn == nullptr || Unlikely(*insn)) continue;
    // A return that code reads in step to is strong, whichever length reads so (C3 alone, or 66 C3).
    if (CodeEndsAt(image, decoder, map, s - back)) return Entry::Strong;
    weak = true;
  }
  return weak || (pad(byte(1)) && !zeros) ? Entry::Weak : Entry::None;
}

bool SenselessNeighbours(const ProgramImage& image, const CodeMap& map, std::uint32_t lin) {
  const auto free = [&](std::uint32_t at) { return !map.Is(image, at, Start | Interior | Data); };
  return image.Contains(lin + 2, 2) && free(lin + 2) && free(lin + 3) && Senseless(image, lin, lin + 2);
}

RoutineFinder::RoutineFinder(const ProgramImage& image, Decoder& decoder, const CodeMap& map)
    : image_(image), decoder_(decoder), map_(map) {}

// Where a reading from `at` first meets a return or jump (`bad` false) or a
// place no routine holds (`bad` true). Remembered for every byte the reading
// passes, so that all readings together decode each byte once.
std::uint32_t RoutineFinder::Stop(std::uint32_t at, bool& bad) {
  // Readings run in the first 640 KB at most, where an image's code can be in memory.
  if (stop_.empty()) {
    stop_.assign(std::min<std::size_t>(static_cast<std::size_t>(image_.imageSize), ReadingSpan), 0);
    broken_.assign(stop_.size(), false);
  }
  std::vector<std::uint32_t>& path = path_;
  path.clear();
  std::uint32_t result = 0;
  for (std::uint32_t cur = at;;) {
    if (!image_.Contains(cur) || cur - image_.base >= stop_.size()) {
      result = BadBit | (cur - image_.base);
      break;
    }
    if (const std::uint32_t known = stop_[cur - image_.base]; known != 0) {
      result = known - 1;
      break;
    }
    const int length = decoder_.Length(cur);
    const cs_insn* insn = length == 0 || OddInstruction(image_, cur, length, map_.wide) ? nullptr : decoder_.Linear(cur);
    bool marked = false;
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(length); ++i)
      marked = marked || map_.Is(image_, cur + i, Start | Interior | Data);
    if (insn == nullptr || marked || !image_.Contains(cur, static_cast<std::uint32_t>(length)) ||
        OddInstruction(image_, cur, length, map_.wide) || Unlikely(*insn)) {
      result = BadBit | (cur - image_.base);
      break;
    }
    if (IsReturn(*insn) || (IsJump(*insn) && !JumpsAhead(*insn, cur, (map_.wide ? WideScale : 1) * RoutineMax))) {
      result = cur - image_.base;
      break;
    }
    path.push_back(cur);
    cur += static_cast<std::uint32_t>(length);
  }
  for (const std::uint32_t p : path) stop_[p - image_.base] = result + 1;
  if (image_.Contains(at) && at - image_.base < stop_.size()) stop_[at - image_.base] = result + 1;
  bad = (result & BadBit) != 0;
  return image_.base + (result & ~BadBit);
}

std::optional<Routine> RoutineFinder::Around(std::uint32_t lin, bool returned) {
  const ProgramImage& image = image_;
  Decoder& decoder = decoder_;
  const CodeMap& map = map_;
  const std::uint32_t scale = map.wide ? WideScale : 1;
  const std::uint32_t earliest = lin >= image.base + scale * Back ? lin - scale * Back : image.base;
  // Bytes reached code jumps over, from its jump to past the occurrence, hold no routine.
  std::uint32_t region = lin;
  while (region > image.base && lin - region < Over && !map.Is(image, region - 1, Start | Interior | Data)) --region;
  if (map.Is(image, region - 1, Start | Interior) && JumpsOver(image, decoder, map, region, lin + 1)) return std::nullopt;
  // Starts are tried nearest first, a few that read to a return at most:
  // where every byte may start a routine, the cost stays bounded.
  int tries = 0;
  for (std::uint32_t s = lin + 1; s-- > earliest && tries < TriesMax;) {
    if (map.Is(image, s, Start | Interior | Data)) break;
    // Bytes a jump just before them goes over are no routine's start, whatever ends there.
    const Entry entry = JumpsOver(image, decoder, map, s, s) ? Entry::None : EntryAt(image, decoder, map, s);
    if (entry == Entry::None) continue;
    // Readings that meet a place no routine holds, or end before the occurrence, are no candidates.
    bool bad = false;
    const std::uint32_t stop = Stop(s, bad);
    if (bad || stop < lin || stop - s > scale * RoutineMax || broken_[s - image.base]) continue;
    ++tries;
    // Past Stop, a reading from `s` holds together or not whatever the occurrence.
    const auto run = DecodeRoutine(image, decoder, map, s, lin);
    if (!run) broken_[s - image.base] = true;
    if (!run || (entry == Entry::Weak && run->starts.size() < WeakRoutineMin)) continue;
    // The nearest routine that holds together decides: read from its start,
    // the occurrence is an instruction that works with AL, or not.
    if (!std::binary_search(run->starts.begin(), run->starts.end(), lin) || !run->Runs(lin)) return std::nullopt;
    if (!Fed(image, decoder, *run, lin, returned)) {
      // An OUT that starts the reading has what sets AL before it: read from further back.
      if (s == lin) continue;
      return std::nullopt;
    }
    if (MostlyText(image, s, run->end)) continue;
    // A lone zero before it may end a string, or an instruction's displacement.
    if (entry == Entry::Weak && image.Byte(s - 1) == 0 && CrossedFromBefore(image, decoder, map, s))
      return std::nullopt;
    return Routine{s, run->end};
  }
  return std::nullopt;
}

}  // namespace analyzer
