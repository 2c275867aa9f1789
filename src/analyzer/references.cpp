// Further entry points: tables of code addresses, stored pointers, and relocated far pointers in data.
#include <algorithm>
#include <string>

#include "analyzer/descent.h"
#include "analyzer/evidence.h"
#include "analyzer/routines.h"

namespace analyzer {
namespace {

constexpr int TableMax = 512;

}  // namespace

bool Descent::ResolveIndirect() {
  const std::size_t before = work_.size();
  for (; indirectDone_ < indirect_.size(); ++indirectDone_) {
    Indirect site = indirect_[indirectDone_];
    if (site.throughDs && !PlaceThroughDs(site)) continue;
    const std::string user = Where(site.cs, static_cast<std::uint16_t>(site.site - site.cs * 16u));
    if (site.indexed) {
      ReadTable(site);
      continue;
    }
    // One pointer: the word the code stored there, or the one the file holds.
    const std::uint32_t segmentAt = site.at + site.size - 2;
    std::uint16_t cs = site.cs;
    std::uint16_t ip = 0;
    bool stored = false;
    if (const auto word = stored_.find(site.at); word != stored_.end()) {
      // A segment the code stored there (MOV [CS:x],DS) is no offset of code.
      if (word->second.relative) continue;
      ip = word->second.value;
      stored = true;
      if (site.far) {
        const auto segment = stored_.find(segmentAt);
        if (segment == stored_.end() || !segment->second.relative) continue;
        cs = segment->second.value;
      }
    } else if (image_.Contains(site.at, site.size) && !map_.Is(image_, site.at, Start | Interior) &&
               !map_.Is(image_, site.at + site.size - 1, Start | Interior)) {
      // A word of the file is a pointer only outside the code: bytes of
      // instructions read where the code's DS is not known are none. A far
      // one's segment is one the loader relocates, or the code stored there.
      ip = image_.Word(site.at);
      if (site.far) {
        const auto segment = stored_.find(segmentAt);
        if (segment != stored_.end() && segment->second.relative) {
          cs = segment->second.value;
        } else if (image_.kind == ProgramKind::Exe && image_.Relocated(segmentAt)) {
          cs = image_.Word(segmentAt);
        } else {
          continue;
        }
      }
    } else {
      continue;
    }
    const std::uint32_t target = LinearOf(cs, ip);
    if (IntoOverlay(target)) {
      MarkData(site.at, site.size, "code address used by the jump or call at " + user);
      continue;
    }
    if (!stored && (!PlausibleCode(target) || InDataSegment(cs, target))) continue;
    if (image_.Contains(site.at)) MarkData(site.at, site.size, "code address used by the jump or call at " + user);
    Push(cs, ip, Registers{}, Reason("reached through the code address stored at " + Where(site.cs, static_cast<std::uint16_t>(site.at - site.cs * 16u)) +
                                     " and used at " + user), !stored);
  }
  return work_.size() != before;
}

// A table or pointer read through DS where the path did not know DS: an
// EXE keeps it in the one segment its code loads into DS (in the code
// segment where it loads none); with several, where it lies is not known.
bool Descent::PlaceThroughDs(Indirect& site) const {
  if (map_.dataSegments.empty()) return true;
  if (map_.dataSegments.size() != 1) return false;
  site.at = site.at - site.cs * 16u + *map_.dataSegments.begin() * 16u;
  return true;
}

// Reads entries while they point at plausible code of the code segment; the table's words are data.
bool Descent::ReadTable(const Indirect& site) {
  const std::string user = Where(site.cs, static_cast<std::uint16_t>(site.site - site.cs * 16u));
  bool any = false;
  std::uint32_t first = site.at;
  const int count = site.entries != 0 ? static_cast<int>(std::min<std::uint32_t>(site.entries, TableMax)) : TableMax;
  for (int i = 0; i < count; ++i) {
    const std::uint32_t entry = site.at + static_cast<std::uint32_t>(i) * site.stride;
    if (!image_.Contains(entry, site.size) || map_.Is(image_, entry, Start | Interior) ||
        map_.Is(image_, entry + site.size - 1, Start | Interior))
      break;
    std::uint16_t cs = site.cs;
    const std::uint16_t ip = image_.Word(entry);
    const std::uint32_t segmentAt = entry + site.size - 2;
    // An empty slot in a list of routines (a C start-up's skips them) is no end of it.
    if (site.list && ip == 0 && i > 0 && (!site.far || image_.Word(segmentAt) == 0)) continue;
    if (site.far) {
      if (image_.kind != ProgramKind::Exe || !image_.Relocated(segmentAt)) break;
      cs = image_.Word(segmentAt);
    } else if (site.size == 4 && image_.Word(entry + 2) != 0) {
      // A 32-bit near code address in a real-mode program has a zero high word.
      break;
    }
    const std::uint32_t target = LinearOf(cs, ip);
    const bool inTable = target >= first && target < entry + site.size;
    // Past the first entry, each must also look like the start of a routine
    // or a case: a table read on into the data after it soon fails this.
    // An entry that points into a data segment past the code ends the table.
    if (inTable || !PlausibleCode(target) || InDataSegment(cs, target) || (i > 0 && !RoutineStart(target))) {
      // A table indexed from 1 begins one entry after the address the code names.
      if (i == 0) {
        first = entry + site.stride;
        continue;
      }
      break;
    }
    const std::string jump = (map_.Is(image_, site.site, Start) ? "the jump or call at " : "the switch no path reaches at ") + user;
    MarkData(entry, site.size, "table of code addresses used by " + jump);
    Push(cs, ip, Registers{}, Reason("reached through the table at " + Where(cs, static_cast<std::uint16_t>(site.at - cs * 16u)) +
                                     " used by " + jump), true);
    any = true;
  }
  // A switch no path reaches is code as its cases are: the bytes of its jump start no other reading.
  if (const int length = decoder_.Length(site.site);
      any && length > 0 && !map_.Is(image_, site.site, Start | Interior | Data))
    MarkInstruction(site.site, length, site.cs, Reason("a switch no path reaches, whose cases are followed"));
  return any;
}

// A segment the code loads into DS lies above the code segment `cs` and
// holds `target`: a word that points there is no code address.
bool Descent::InDataSegment(std::uint16_t cs, std::uint32_t target) const {
  if (map_.Is(image_, target, Start)) return false;
  for (const std::uint16_t ds : map_.dataSegments)
    if (ds > cs && map_.codeSegments.count(ds) == 0 && ds * 16u <= target) return true;
  return false;
}

// The first instructions from there, up to a return or jump, read as code (nothing undecodable, none
// of the kinds data makes, their bytes not text), and no earlier finding says it is data
// or inside an instruction.
bool Descent::PlausibleCode(std::uint32_t lin) const {
  if (!image_.Contains(lin)) return false;
  const std::uint8_t mark = map_.mark[lin - image_.base];
  if ((mark & Start) != 0) return true;
  if ((mark & (Interior | Data)) != 0) return false;
  std::uint32_t at = lin;
  for (int i = 0; i < 6; ++i) {
    const int length = decoder_.Length(at);
    if (length == 0 || OddInstruction(image_, at, length, map_.wide)) return false;
    // A return or jump ends the reading: what follows it is another matter
    // (a string after a routine's return, as one before its start, is not its text).
    const bool ends = map_.Is(image_, at, Start) || decoder_.Transfer(at);
    at += static_cast<std::uint32_t>(length);
    if (ends) break;
    if (!image_.Contains(at)) {
      if (i == 0) return false;
      break;
    }
  }
  return !MostlyText(image_, lin, at);
}

// Code begins there, or code before it has ended there.
bool Descent::RoutineStart(std::uint32_t lin) const {
  return map_.Is(image_, lin, Start) || EntryAt(image_, decoder_, map_, lin) != Entry::None;
}

// A relocated segment word outside the code, with an offset before it, is a
// far pointer; one into a segment that holds code is a further entry point,
// unless the code loads it with LES or LDS to reach data through it.
bool Descent::FarPointersInData() {
  const std::size_t before = work_.size();
  for (std::size_t i = 0; i < image_.relocations.size(); ++i) {
    if (farPointerDone_[i]) continue;
    const std::uint32_t at = image_.relocations[i];
    if (at < 2 || !image_.Contains(at - 2, 4) || map_.Is(image_, at - 2, Start | Interior) ||
        map_.Is(image_, at, Start | Interior) || map_.Is(image_, at + 1, Start | Interior) ||
        dataPointers_.count(at - 2) != 0)
      continue;
    const std::uint16_t cs = image_.Word(at);
    const std::uint16_t ip = image_.Word(at - 2);
    const std::uint32_t target = LinearOf(cs, ip);
    if (map_.codeSegments.count(cs) == 0 || !PlausibleCode(target) || InDataSegment(cs, target)) continue;
    farPointerDone_[i] = true;
    MarkData(at - 2, 4, "far pointer to code");
    Push(cs, ip, Registers{}, Reason("reached through the relocated far pointer at file offset " +
                                     std::to_string(image_.FileOffset(at - 2))), true);
  }
  return work_.size() != before;
}

// A switch in code no path reaches, read in step: CMP r,n / JA (or JAE) /
// JMP [table+r*4] (or *2), or in 16-bit code SHL r,1 / JMP CS:[r+table].
// Its table is read as a reached one's, n+1 (or n) entries at most: a dead
// routine's cases hold code as its other branches do.
bool Descent::DeadSwitches() {
  if (deadSwitchesDone_) return false;
  deadSwitchesDone_ = true;
  const std::size_t before = indirect_.size();
  const std::uint32_t end = std::min<std::uint32_t>(image_.base + static_cast<std::uint32_t>(map_.mark.size()), ConventionalMemory);
  for (std::uint32_t lin = image_.base; lin + 3 < end; ++lin) {
    // An index scaled in the address takes a 67h prefix in 16-bit code, with
    // or after a 66h one for a 4-byte address; 16-bit code doubles its index
    // before JMP [BX+table] (FF A7; [SI+table] FF A4, [DI+table] FF A5), with
    // or without CS: before it.
    const auto plain = [&](std::uint32_t at) {
      return image_.Byte(at) == 0xFF && (image_.Byte(at + 1) == 0xA7 || image_.Byte(at + 1) == 0xA4 || image_.Byte(at + 1) == 0xA5);
    };
    const bool scaled = image_.Byte(lin) == 0x67 || (image_.Byte(lin) == 0x66 && image_.Byte(lin + 1) == 0x67);
    const bool doubled = plain(lin) || (image_.Byte(lin) == 0x2E && plain(lin + 1));
    if ((!scaled && !doubled) || map_.Is(image_, lin, Start | Interior | Data)) continue;
    const int length = decoder_.Length(lin);
    if (length == 0 || !decoder_.Transfer(lin)) continue;
    const cs_insn* insn = decoder_.Linear(lin);
    const cs_x86_op* op = insn == nullptr ? nullptr : Operand(*insn, 0);
    if (op == nullptr || insn->id != X86_INS_JMP || op->type != X86_OP_MEM || op->mem.disp < 0 || op->mem.disp > 0xFFFF)
      continue;
    const bool wide = op->mem.base == X86_REG_INVALID && op->mem.index != X86_REG_INVALID &&
                      (op->mem.scale == 2 || op->mem.scale == 4) && op->size <= op->mem.scale;
    const bool word = doubled && op->mem.index == X86_REG_INVALID && op->size == 2;
    if (!wide && !word) continue;
    // The decoded instruction lasts until the next decoding: what it says is kept first.
    const auto disp = static_cast<std::uint16_t>(op->mem.disp);
    const auto segment = static_cast<x86_reg>(op->mem.segment);
    const auto size = static_cast<std::uint32_t>(op->size);
    const auto scale = wide ? static_cast<std::uint32_t>(op->mem.scale) : 2u;
    const auto cases = SwitchCases(lin, static_cast<x86_reg>(wide ? op->mem.index : op->mem.base), word);
    // The table lies in the code's segment: named so, or a COM program's one segment.
    const bool inCode = segment == X86_REG_CS ||
                        (image_.kind == ProgramKind::Com && (segment == X86_REG_INVALID || segment == X86_REG_DS));
    if (!cases || !inCode) continue;
    // Its segment: that of the reached code around it.
    const std::uint16_t cs = image_.kind == ProgramKind::Com ? image_.cs : map_.CodeSegmentHolding(lin).value_or(image_.cs);
    if (lin < cs * 16u || lin - cs * 16u >= 0x10000) continue;
    Indirect site;
    site.cs = cs;
    site.at = LinearOf(cs, disp);
    site.indexed = true;
    site.size = size;
    site.stride = scale;
    site.site = lin;
    site.entries = *cases;
    indirect_.push_back(site);
  }
  return indirect_.size() != before && ResolveIndirect();
}

// The number of cases a switch's JMP at `jump` takes: the CMP of its index
// with n and the JA (n+1 cases) or JAE (n) right before it, read in step
// (`doubled`: and the SHL r,1 or ADD r,r that doubles the index after them).
std::optional<std::uint32_t> Descent::SwitchCases(std::uint32_t jump, x86_reg index, bool doubled) {
  const auto word = [](x86_reg reg) {
    switch (reg) {
      case X86_REG_EAX: return X86_REG_AX; case X86_REG_EBX: return X86_REG_BX; case X86_REG_ECX: return X86_REG_CX;
      case X86_REG_EDX: return X86_REG_DX; case X86_REG_ESI: return X86_REG_SI; case X86_REG_EDI: return X86_REG_DI;
      case X86_REG_EBP: return X86_REG_BP; default: return reg;
    }
  };
  if (doubled) {
    if (jump < image_.base + 2 || decoder_.Length(jump - 2) != 2) return std::nullopt;
    const cs_insn* insn = decoder_.Linear(jump - 2);
    const cs_x86_op* reg = insn == nullptr ? nullptr : Operand(*insn, 0);
    const cs_x86_op* by = insn == nullptr ? nullptr : Operand(*insn, 1);
    if (reg == nullptr || by == nullptr || reg->type != X86_OP_REG || reg->reg != index ||
        !((insn->id == X86_INS_SHL && by->type == X86_OP_IMM && by->imm == 1) ||
          (insn->id == X86_INS_ADD && by->type == X86_OP_REG && by->reg == index)))
      return std::nullopt;
    jump -= 2;
  }
  for (const std::uint32_t branchLength : {2u, 4u, 7u}) {
    const std::uint32_t branch = jump - branchLength;
    if (jump < image_.base + branchLength || decoder_.Length(branch) != static_cast<int>(branchLength)) continue;
    const cs_insn* insn = decoder_.Linear(branch);
    if (insn == nullptr || (insn->id != X86_INS_JA && insn->id != X86_INS_JAE)) continue;
    const bool above = insn->id == X86_INS_JA;
    for (std::uint32_t compareLength = 2; compareLength <= 8 && branch >= image_.base + compareLength; ++compareLength) {
      if (decoder_.Length(branch - compareLength) != static_cast<int>(compareLength)) continue;
      const cs_insn* compare = decoder_.Linear(branch - compareLength);
      const cs_x86_op* reg = compare == nullptr ? nullptr : Operand(*compare, 0);
      const cs_x86_op* imm = compare == nullptr ? nullptr : Operand(*compare, 1);
      if (reg == nullptr || imm == nullptr || compare->id != X86_INS_CMP || reg->type != X86_OP_REG ||
          imm->type != X86_OP_IMM || word(reg->reg) != word(index) || imm->imm < 0 || imm->imm >= TableMax)
        continue;
      return static_cast<std::uint32_t>(imm->imm) + (above ? 1 : 0);
    }
  }
  return std::nullopt;
}

// Where the far pointer at `at` points: the words the code stored there, or
// the file's words with a segment the loader relocates.
std::optional<std::uint32_t> Descent::FarPointerTarget(std::uint32_t at) const {
  const auto offset = stored_.find(at);
  const auto segment = stored_.find(at + 2);
  if (offset != stored_.end() && segment != stored_.end() && segment->second.relative)
    return LinearOf(segment->second.value, offset->second.value);
  if (image_.Contains(at, 4) && image_.kind == ProgramKind::Exe && image_.Relocated(at + 2))
    return LinearOf(image_.Word(at + 2), image_.Word(at));
  return std::nullopt;
}

// What a far pointer loaded with LES or LDS points at is data, up to the
// next code or data found: the bytes the code reads or writes through it.
void Descent::DataThroughPointers() {
  constexpr std::uint32_t Reach = 1024;
  for (const std::uint32_t at : dataPointers_) {
    const auto target = FarPointerTarget(at);
    if (!target || !image_.Contains(*target) || map_.Is(image_, *target, Start | Interior)) continue;
    std::uint32_t end = *target;
    while (end - *target < Reach && image_.Contains(end) && !map_.Is(image_, end, Start | Interior)) ++end;
    const std::uint16_t cs = static_cast<std::uint16_t>(at >> 4);
    MarkData(*target, end - *target, "data reached through the far pointer at " + Where(cs, static_cast<std::uint16_t>(at - cs * 16u)) +
                                          " that the code loads with LES or LDS");
  }
}

}  // namespace analyzer
