// Evidence for occurrences the descent did not reach: how the bytes around read as code, and speaker idioms there.
#include "analyzer/evidence.h"

#include <algorithm>

namespace analyzer {
namespace {

constexpr std::uint32_t Before = 48;  // bytes read before an occurrence
constexpr int After = 10;             // instructions read after it
constexpr std::ptrdiff_t Reach = 6;   // instructions between an occurrence and an idiom that supports it
constexpr int SkippedGap = 32;        // a gap in reached code at most this long is skipped data
constexpr std::uint32_t RegionMax = 512;  // how far a run of unclaimed bytes is followed each way

enum class Strength { None, Weak, Port, Setup };


// Where a linear reading from `from` lands at or past `lin`.
std::uint32_t Land(const ProgramImage& image, Decoder& decoder, std::uint32_t from, std::uint32_t lin) {
  std::uint32_t at = from;
  while (at < lin) {
    const int length = decoder.Length(at);
    at += length == 0 ? 1 : static_cast<std::uint32_t>(length);
    if (!image.Contains(at)) break;
  }
  return at;
}

bool Marked(const CodeMap& map, const ProgramImage& image, std::uint32_t lin) {
  return map.Is(image, lin, Start | Interior | Data);
}

// The speaker idiom an instruction's bytes make, if any.
Strength Idiom(const ProgramImage& image, std::uint32_t at, int length, std::string& name) {
  if (length < 1 || !image.Contains(at, static_cast<std::uint32_t>(length))) return Strength::None;
  const std::uint8_t op = image.Byte(at);
  const std::uint8_t arg = length >= 2 ? image.Byte(at + 1) : 0;
  struct Pattern {
    std::uint8_t op, arg;
    int length;
    Strength strength;
    const char* name;
  };
  static constexpr Pattern Patterns[] = {
      {0xE6, 0x43, 2, Strength::Setup, "OUT 43h,AL"}, {0xB0, 0xB6, 2, Strength::Setup, "MOV AL,0B6h"},
      {0xE4, 0x61, 2, Strength::Port, "IN AL,61h"},   {0xE6, 0x61, 2, Strength::Port, "OUT 61h,AL"},
      {0xE6, 0x42, 2, Strength::Port, "OUT 42h,AL"},  {0xE4, 0x42, 2, Strength::Port, "IN AL,42h"},
      {0x0C, 0x03, 2, Strength::Weak, "OR AL,3"},     {0x24, 0xFC, 2, Strength::Weak, "AND AL,0FCh"},
      {0x24, 0xFD, 2, Strength::Weak, "AND AL,0FDh"}, {0x0C, 0x02, 2, Strength::Weak, "OR AL,2"},
      {0x34, 0x02, 2, Strength::Weak, "XOR AL,2"},
      // The keyboard's acknowledge through port 61h: bit 7 set, then cleared.
      {0x0C, 0x80, 2, Strength::Weak, "OR AL,80h"},   {0x24, 0x7F, 2, Strength::Weak, "AND AL,7Fh"},
      {0xBA, 0x61, 3, Strength::Weak, "MOV DX,61h"},  {0xBA, 0x42, 3, Strength::Weak, "MOV DX,42h"},
      {0xBA, 0x43, 3, Strength::Weak, "MOV DX,43h"},  {0xBA, 0x12, 3, Strength::Weak, "MOV DX,12h"},
  };
  for (const Pattern& pattern : Patterns) {
    if (op != pattern.op || arg != pattern.arg || length != pattern.length) continue;
    if (pattern.length == 3 && image.Byte(at + 2) != 0) continue;
    name = pattern.name;
    return pattern.strength;
  }
  // MOV AL,r8: the byte about to go to a port.
  if (length == 2 && ((op == 0x8A && (arg & 0xF8) == 0xC0) || (op == 0x88 && (arg & 0xC7) == 0xC0)) && arg != 0xC0) {
    name = "MOV AL,r8";
    return Strength::Weak;
  }
  return Strength::None;
}

}  // namespace

namespace {

// 0Fh opcodes that 386-era code uses all the time: near conditional jumps,
// SETcc, PUSH and POP of FS and GS, bit tests, double shifts, IMUL, the loads
// of a far pointer into SS, FS or GS, MOVZX and MOVSX, BSF and BSR, NOP.
bool Common0F(std::uint8_t op) {
  return (op >= 0x80 && op <= 0x9F) || (op >= 0xA0 && op <= 0xA5) || (op >= 0xA8 && op <= 0xAD) || op == 0xAF ||
         (op >= 0xB2 && op <= 0xB7) || (op >= 0xBA && op <= 0xBF) || op == 0x1F;
}

}  // namespace

bool Prefix(std::uint8_t op) {
  return op == 0x66 || op == 0x67 || op == 0x64 || op == 0x65 || op == 0x26 || op == 0x2E || op == 0x36 ||
         op == 0x3E || op == 0xF2 || op == 0xF3;
}

bool OddInstruction(const ProgramImage& image, std::uint32_t at, int length, bool wide) {
  // In 386-era code operand and address size prefixes, FS and GS and the
  // common 0Fh opcodes are ordinary: the instruction after them decides.
  if (wide) {
    while (length > 1 && Prefix(image.Byte(at))) {
      ++at;
      --length;
    }
    if (image.Byte(at) == 0x0F) return length < 2 || !Common0F(image.Byte(at + 1));
  }
  const std::uint8_t op = image.Byte(at);
  if (op == 0x00 && length == 2 && image.Byte(at + 1) == 0x00) return true;  // add [bx+si],al: a run of zeros
  switch (op) {
    case 0x27: case 0x2F: case 0x37: case 0x3F:  // DAA DAS AAA AAS
    case 0x62: case 0x63:                        // BOUND ARPL
    case 0x6C: case 0x6D: case 0x6E: case 0x6F:  // INS OUTS
    case 0xCE: case 0xD4: case 0xD5: case 0xD6:  // INTO AAM AAD SALC
    case 0xF0: case 0xF4:                        // LOCK HLT
    case 0x9B: case 0xD8: case 0xD9: case 0xDA: case 0xDB: case 0xDC: case 0xDD: case 0xDE: case 0xDF:  // x87
    case 0xCC:                                   // INT3
      return true;
    default:
      return length >= 2 && (op == 0x66 || op == 0x67 || op == 0x64 || op == 0x65 || op == 0x0F);
  }
}

// What the instruction does, where its bytes are not odd already: far jumps
// and calls to fixed addresses, returns that drop an odd or large number of
// bytes, ports and interrupts outside the common ones, a stack pointer loaded
// with a constant, prefixes with nothing to apply to, ENTER, LAHF, SAHF, POPF.
bool Unlikely(const cs_insn& insn) {
  const cs_x86_op* first = Operand(insn, 0);
  const cs_x86_op* second = Operand(insn, 1);
  const auto imm = [](const cs_x86_op* op) { return op != nullptr && op->type == X86_OP_IMM; };
  if (insn.detail == nullptr) return true;
  const cs_x86& x86 = insn.detail->x86;
  // A segment override with no memory operand to apply to, a repeat prefix on no string instruction.
  bool memory = false;
  for (int i = 0; i < x86.op_count; ++i) memory = memory || x86.operands[i].type == X86_OP_MEM;
  const bool strings = insn.id == X86_INS_MOVSB || insn.id == X86_INS_MOVSW || insn.id == X86_INS_STOSB ||
                       insn.id == X86_INS_STOSW || insn.id == X86_INS_LODSB || insn.id == X86_INS_LODSW ||
                       insn.id == X86_INS_CMPSB || insn.id == X86_INS_CMPSW || insn.id == X86_INS_SCASB ||
                       insn.id == X86_INS_SCASW || insn.id == X86_INS_MOVSD || insn.id == X86_INS_STOSD ||
                       insn.id == X86_INS_LODSD || insn.id == X86_INS_CMPSD || insn.id == X86_INS_SCASD;
  if (x86.prefix[1] != 0 && !memory && !strings) return true;
  if (x86.prefix[0] != 0 && x86.prefix[0] != X86_PREFIX_LOCK && !strings) return true;
  // The stack pointer taken from anywhere but BP.
  for (int i = 0; i < x86.op_count; ++i) {
    const cs_x86_op& op = x86.operands[i];
    if (op.type == X86_OP_REG && op.reg == X86_REG_SP && (op.access & CS_AC_WRITE) != 0 && insn.id != X86_INS_ADD &&
        insn.id != X86_INS_SUB && insn.id != X86_INS_INC && insn.id != X86_INS_DEC &&
        !(insn.id == X86_INS_MOV && second != nullptr && second->type == X86_OP_REG && second->reg == X86_REG_BP))
      return true;
  }
  switch (insn.id) {
    case X86_INS_ENTER: case X86_INS_LAHF: case X86_INS_SAHF: case X86_INS_POPF:
      return true;
    case X86_INS_POP:
      return first != nullptr && first->type == X86_OP_REG && (first->reg == X86_REG_SS || first->reg == X86_REG_CS);
    case X86_INS_LJMP:
    case X86_INS_LCALL:
      return imm(first);
    case X86_INS_RET:
    case X86_INS_RETF:
      // RET 0 no compiler writes; the zero high bytes of a 32-bit immediate after C2 make one.
      return imm(first) && (first->imm % 2 != 0 || first->imm > 0x40 || first->imm == 0);
    case X86_INS_INT: {
      if (!imm(first)) return true;
      const auto n = first->imm;
      return !((n >= 0x10 && n <= 0x1A) || n == 0x21 || n == 0x2F || n == 0x33 || (n >= 0x60 && n <= 0x67));
    }
    case X86_INS_IN:
    case X86_INS_OUT: {
      const cs_x86_op* port = insn.id == X86_INS_IN ? second : first;
      if (!imm(port)) return false;
      const auto p = port->imm;
      return !(p == 0x20 || p == 0x21 || (p >= 0x40 && p <= 0x43) || p == 0x60 || p == 0x61 || p == 0x64 ||
               p == 0x70 || p == 0x71 || p == 0xA0 || p == 0xA1);
    }
    case X86_INS_MOV:
      return first != nullptr && first->type == X86_OP_REG && first->reg == X86_REG_SP && imm(second);
    default:
      return false;
  }
}

namespace {

bool IsAl(x86_reg reg) { return reg == X86_REG_AL || reg == X86_REG_AX || reg == X86_REG_EAX; }

}  // namespace

namespace {

// What code does with the byte an IN reads: keeps, tests or changes it.
bool Keeps(const cs_insn& insn) {
  switch (insn.id) {
    case X86_INS_MOV: case X86_INS_AND: case X86_INS_OR: case X86_INS_XOR: case X86_INS_TEST: case X86_INS_CMP:
    case X86_INS_PUSH: case X86_INS_XCHG: case X86_INS_STOSB: case X86_INS_OUT: case X86_INS_MOVZX: case X86_INS_MOVSX:
      return true;
    default:
      return false;
  }
}

// How code makes the byte an OUT writes.
bool Makes(const cs_insn& insn) {
  switch (insn.id) {
    case X86_INS_MOV: case X86_INS_XCHG: case X86_INS_OR: case X86_INS_AND: case X86_INS_XOR: case X86_INS_IN:
    case X86_INS_POP: case X86_INS_LODSB: case X86_INS_NOT: case X86_INS_INC: case X86_INS_DEC: case X86_INS_ADD:
    case X86_INS_SUB: case X86_INS_SHR: case X86_INS_SHL: case X86_INS_SAR: case X86_INS_MOVZX: case X86_INS_MOVSX:
    case X86_INS_LEA:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool UsesAl(const cs_insn& insn, std::uint8_t access) {
  const cs_detail* detail = insn.detail;
  if (detail == nullptr) return false;
  for (int i = 0; i < detail->x86.op_count; ++i) {
    const cs_x86_op& op = detail->x86.operands[i];
    if (op.type == X86_OP_REG && IsAl(op.reg) && (op.access & access) != 0) return true;
  }
  const std::uint8_t count = access == CS_AC_READ ? detail->regs_read_count : detail->regs_write_count;
  const std::uint16_t* regs = access == CS_AC_READ ? detail->regs_read : detail->regs_write;
  for (int i = 0; i < count; ++i)
    if (IsAl(static_cast<x86_reg>(regs[i]))) return true;
  return false;
}

std::optional<bool> FedBy(const cs_insn& insn, bool in) {
  if (in && UsesAl(insn, CS_AC_READ)) return Keeps(insn);
  if (UsesAl(insn, CS_AC_WRITE)) return !in && Makes(insn);
  return std::nullopt;
}

namespace {

// The start of the run of bytes around `lin` that nothing has claimed.
std::uint32_t RegionStart(const ProgramImage& image, const CodeMap& map, std::uint32_t lin) {
  std::uint32_t at = lin;
  while (at > image.base && lin - at < RegionMax && !Marked(map, image, at - 1)) --at;
  return at;
}

std::uint32_t RegionEnd(const ProgramImage& image, const CodeMap& map, std::uint32_t lin) {
  std::uint32_t at = lin;
  while (image.Contains(at) && at - lin < RegionMax && !Marked(map, image, at)) ++at;
  return at;
}

// The byte before `lin` ends a reached instruction.
bool AfterCode(const ProgramImage& image, const CodeMap& map, std::uint32_t lin) {
  return lin > image.base && map.Is(image, lin - 1, Start | Interior);
}

}  // namespace

bool Senseless(const ProgramImage& image, std::uint32_t first, std::uint32_t second) {
  const auto kind = [&](std::uint32_t at) {
    const std::uint8_t op = image.Byte(at), port = image.Byte(at + 1);
    // The method numbers: 1 OUT 42h,AL, 2 OUT 61h,AL, 3 IN AL,61h.
    return op == 0xE6 && port == 0x42 ? 1 : op == 0xE6 && port == 0x61 ? 2 : op == 0xE4 && port == 0x61 ? 3 : 0;
  };
  const int a = kind(first), b = kind(second);
  // IN AL,61h then OUT 42h,AL; OUT 42h,AL then OUT 61h,AL; OUT 61h,AL then OUT 42h,AL.
  return (a == 3 && b == 1) || (a == 1 && b == 2) || (a == 2 && b == 1);
}

bool Printable(std::uint8_t byte) { return (byte >= 0x20 && byte < 0x7F) || byte == '\r' || byte == '\n' || byte == '\t'; }

bool MostlyText(const ProgramImage& image, std::uint32_t from, std::uint32_t to, std::uint32_t skip) {
  std::uint32_t printable = 0;
  std::uint32_t total = 0;
  for (std::uint32_t at = from; at < to; ++at) {
    if ((at >= skip && at < skip + 2) || !image.Contains(at)) continue;
    ++total;
    printable += Printable(image.Byte(at)) ? 1 : 0;
  }
  return total > 0 && printable * 4 >= total * 3;
}

bool InText(const ProgramImage& image, std::uint32_t lin) {
  const std::uint32_t from = lin >= 16 ? lin - 16 : 0;
  std::uint32_t around = 0;
  for (std::uint32_t at = from; at < lin + 18; ++at) around += at >= lin && at < lin + 2 ? 0 : image.Contains(at) ? 1 : 0;
  return around >= 16 && MostlyText(image, from, lin + 18, lin);
}

namespace {

// The instruction at `lin` is one code seldom holds (a port outside the
// common devices, POP SP, a far jump to a fixed address, ...).
bool UnlikelyAt(Decoder& decoder, std::uint32_t lin) {
  const cs_insn* insn = decoder.Linear(lin);
  return insn != nullptr && Unlikely(*insn);
}

}  // namespace

Reading ReadAround(const ProgramImage& image, Decoder& decoder, const CodeMap& map, std::uint32_t lin) {
  Reading reading;
  const std::uint32_t region = RegionStart(image, map, lin);
  const std::uint32_t regionEnd = RegionEnd(image, map, lin);
  const std::uint32_t earliest = std::max(region, lin >= Before ? lin - Before : image.base);
  // Votes of readings that start at each byte before it: most of them fall
  // into step with the real instruction boundaries after a few instructions.
  // Worked backwards: a reading from `from` lands on the occurrence when the
  // one from the next instruction's start does.
  int on = 0;
  int across = 0;
  std::uint32_t bestStart = lin;
  bool lands[Before + 1] = {};
  lands[0] = true;  // index: lin - from
  for (std::uint32_t from = lin; from-- > earliest;) {
    const int length = decoder.Length(from);
    const std::uint32_t next = from + static_cast<std::uint32_t>(length == 0 ? 1 : length);
    const bool landsHere = next <= lin && lands[lin - next];
    lands[lin - from] = landsHere;
    if (landsHere) {
      ++on;
      bestStart = from;
    } else {
      ++across;
    }
  }
  // Right after reached code a reading starts in step for sure.
  const bool anchored = AfterCode(image, map, region);
  if (anchored) {
    reading.aligned = Land(image, decoder, region, lin) == lin;
    if (reading.aligned) bestStart = std::max(region, earliest) == region ? region : bestStart;
    if (!reading.aligned && on > across * 3) reading.aligned = true;
  } else {
    reading.aligned = on >= across;
  }
  reading.start = bestStart;
  if (!reading.aligned) {
    // The instruction of the majority reading that covers the occurrence.
    for (std::uint32_t from = earliest; from < lin; ++from) {
      std::uint32_t at = from;
      while (at < lin) {
        const int length = decoder.Length(at);
        if (length == 0) break;
        if (at + static_cast<std::uint32_t>(length) > lin) {
          reading.cover = at;
          break;
        }
        at += static_cast<std::uint32_t>(length);
      }
      if (reading.cover != 0) break;
    }
  }
  // Read from the chosen start through a few instructions after it.
  struct Step {
    std::uint32_t at;
    int length;  // 0: no instruction there
  };
  std::vector<Step> steps;
  int afterCount = 0;
  bool endsInTransfer = false;
  bool routineEnds = false;  // a return or jump after the occurrence, before the next reached code
  for (std::uint32_t at = reading.aligned ? bestStart : earliest; image.Contains(at) && afterCount < After;) {
    const int length = decoder.Length(at);
    steps.push_back({at, length});
    if (at > lin) ++afterCount;
    if (length == 0) {
      ++at;
      continue;
    }
    endsInTransfer = decoder.Transfer(at);
    if (endsInTransfer && at >= lin && at + static_cast<std::uint32_t>(length) <= regionEnd) routineEnds = true;
    at += static_cast<std::uint32_t>(length);
    if (at == regionEnd || (at > lin && endsInTransfer)) break;
  }
  const auto hit = std::find_if(steps.begin(), steps.end(), [&](const Step& step) { return step.at == lin; });
  const std::ptrdiff_t h = hit - steps.begin();
  // Code before a return or jump does not run on into the occurrence: its
  // idioms are another routine's (or the bytes the jump goes over are data).
  std::ptrdiff_t flow = 0;
  for (std::ptrdiff_t i = 0; hit != steps.end() && i < h; ++i)
    if (steps[static_cast<std::size_t>(i)].length != 0 && decoder.Transfer(steps[static_cast<std::size_t>(i)].at)) flow = i + 1;
  for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(steps.size()); ++i) {
    const Step& step = steps[static_cast<std::size_t>(i)];
    const bool near = step.at + 8 >= lin && step.at <= lin + 8;
    if (step.length == 0) {
      reading.undecodable += near ? 1 : 0;
      continue;
    }
    if (step.at + 12 >= lin && step.at <= lin + 12 && (OddInstruction(image, step.at, step.length, map.wide) || UnlikelyAt(decoder, step.at)))
      ++reading.odd;
    // Idioms count where they can work with the occurrence: a few instructions away.
    if (i == h || (hit != steps.end() && (i < std::max(h - Reach, flow) || i > h + Reach))) continue;
    std::string name;
    const Strength strength = Idiom(image, step.at, step.length, name);
    if (strength == Strength::Setup) ++reading.setup;
    if (strength == Strength::Port) ++reading.ports;
    if (strength == Strength::Weak) ++reading.weak;
    if (strength != Strength::None && std::find(reading.idioms.begin(), reading.idioms.end(), name) == reading.idioms.end())
      reading.idioms.push_back(name);
  }
  if (hit != steps.end()) {
    const auto pair = [&](std::ptrdiff_t a) {
      if (a < 0 || a + 1 >= static_cast<std::ptrdiff_t>(steps.size())) return false;
      const Step& x = steps[static_cast<std::size_t>(a)];
      const Step& y = steps[static_cast<std::size_t>(a + 1)];
      return x.length == 2 && y.length == 2 && Senseless(image, x.at, y.at);
    };
    reading.senseless = pair(h - 1) || pair(h);
  }
  // The byte an OUT writes was just put in AL; the byte an IN reads is used next.
  if (hit != steps.end()) {
    const bool in = image.Byte(lin) == 0xE4 || image.Byte(lin) == 0xEC;
    for (int k = 1; k <= 3 && !reading.fed; ++k) {
      const std::ptrdiff_t i = in ? h + k : h - k;
      if (i < 0 || i >= static_cast<std::ptrdiff_t>(steps.size()) || steps[static_cast<std::size_t>(i)].length == 0) break;
      const cs_insn* insn = decoder.Linear(steps[static_cast<std::size_t>(i)].at);
      if (insn == nullptr) break;
      if (const auto fed = FedBy(*insn, in)) {
        reading.fed = *fed;
        break;
      }
      if (IsReturn(*insn) || IsJump(*insn) || IsCall(*insn)) break;
    }
  }
  // A few bytes between reached code, with no return or jump after the
  // occurrence that would end a routine of their own, are what the code jumps over.
  reading.skipped = AfterCode(image, map, region) && image.Contains(regionEnd) && map.Is(image, regionEnd, Start) &&
                    regionEnd - region <= SkippedGap && !routineEnds;
  return reading;
}

}  // namespace analyzer
