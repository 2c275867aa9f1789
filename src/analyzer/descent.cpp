// Recursive descent over the load image: which bytes are instructions, reached how, and which are proven data.
#include "analyzer/descent.h"

#include <algorithm>
#include <cctype>

namespace analyzer {

CodeMap Descend(const ProgramImage& image, Decoder& decoder, const std::vector<std::uint32_t>& entries) {
  return Descent(image, decoder).Run(entries);
}

Descent::Descent(const ProgramImage& image, Decoder& decoder) : image_(image), decoder_(decoder) {
  const auto size = static_cast<std::size_t>(std::max<std::int64_t>(image.imageSize, 0));
  map_.mark.assign(size, 0);
  map_.segment.assign(size, 0);
  map_.why.assign(size, 0);
  map_.reasons.push_back("");
  classifyBudget_ = 8 * static_cast<std::int64_t>(size) + 100000;
  roundsBudget_ = classifyBudget_;
  farPointerDone_.assign(image.relocations.size(), false);
}

CodeMap Descent::Run(const std::vector<std::uint32_t>& entries) {
  if (entries.empty()) Push(image_.cs, image_.ip, Registers::AtEntry(image_), Reason("reached from the entry point"));
  for (const std::uint32_t lin : entries) {
    const std::uint16_t cs = SegmentAround(lin);
    Push(cs, static_cast<std::uint16_t>(lin - cs * 16u), Registers{},
         Reason("reached through a call into the memory the program reads it into"));
  }
  // Each round follows every path it can, then looks for more entry points
  // in what it found; each instruction start is decoded once, so the rounds end.
  for (;;) {
    while (!work_.empty()) {
      Work work = std::move(work_.back());
      work_.pop_back();
      Walk(std::move(work));
    }
    if (ResumeAfterCalls() || ResolveIndirect() || FarPointersInData() || DeadSwitches()) continue;
    break;
  }
  DataThroughPointers();
  for (std::size_t at = map_.mark.size(); at-- > 0;)
    if ((map_.mark[at] & (Start | Interior)) != 0) {
      map_.codeEnd = image_.base + static_cast<std::uint32_t>(at) + 1;
      break;
    }
  return std::move(map_);
}

std::uint16_t Descent::Reason(std::string text) {
  // A program with very many entry points shares the last reason.
  if (map_.reasons.size() < 0xFFFF) map_.reasons.push_back(std::move(text));
  return static_cast<std::uint16_t>(map_.reasons.size() - 1);
}

std::string Descent::Where(std::uint16_t cs, std::uint16_t ip) const { return Hex(cs, 4) + ":" + Hex(ip, 4); }

void Descent::Push(std::uint16_t cs, std::uint16_t ip, const Registers& regs, std::uint16_t origin, bool tentative) {
  const std::uint32_t lin = LinearOf(cs, ip);
  if (IntoOverlay(lin) || !image_.Contains(lin) || (map_.mark[lin - image_.base] & Start) != 0) return;
  Registers start = regs;
  start.Set(X86_REG_CS, {cs, true});
  work_.push_back({cs, ip, start, origin, tentative});
}

void Descent::MarkInstruction(std::uint32_t lin, int size, std::uint16_t cs, std::uint16_t origin) {
  const std::uint32_t at = lin - image_.base;
  map_.mark[at] |= Start;
  map_.segment[at] = cs;
  map_.why[at] = origin;
  for (int i = 1; i < size && image_.Contains(lin + static_cast<std::uint32_t>(i)); ++i)
    map_.mark[at + static_cast<std::uint32_t>(i)] |= Interior;
  map_.codeSegments.insert(cs);
  // Operand or address size prefixes and 0Fh opcodes in the code reached make it 386-era code.
  std::uint32_t op = lin;
  while (op < lin + static_cast<std::uint32_t>(size) - 1 &&
         (image_.Byte(op) == 0x26 || image_.Byte(op) == 0x2E || image_.Byte(op) == 0x36 || image_.Byte(op) == 0x3E))
    ++op;
  if (size >= 2 && (image_.Byte(op) == 0x66 || image_.Byte(op) == 0x67 || image_.Byte(op) == 0x0F) &&
      ++wideInstructions_ >= 3)
    map_.wide = true;
}

void Descent::MarkData(std::uint32_t from, std::uint32_t count, const std::string& reason) {
  std::uint16_t index = 0;
  for (std::uint32_t lin = from; lin < from + count && image_.Contains(lin); ++lin) {
    std::uint8_t& mark = map_.mark[lin - image_.base];
    if ((mark & Data) != 0) continue;
    if (index == 0) index = Reason(reason);
    mark |= Data;
    map_.why[lin - image_.base] = index;
  }
}

void Descent::Walk(Work work) {
  std::vector<std::uint32_t> path;  // the instructions this path decoded, in order: for the rounds of a loop
  for (;;) {
    const std::uint32_t lin = LinearOf(work.cs, work.ip);
    if (!image_.Contains(lin) || (map_.mark[lin - image_.base] & Start) != 0) return;
    // A path that runs into the middle of code already found has gone astray.
    if ((map_.mark[lin - image_.base] & Interior) != 0) return;
    const cs_insn* insn = decoder_.At(work.cs, work.ip);
    if (insn == nullptr) return;
    for (std::uint32_t i = 1; i < insn->size; ++i)
      if (map_.Is(image_, lin + i, Start)) return;
    for (std::uint32_t i = 0; work.tentative && i < insn->size; ++i)
      if (map_.Is(image_, lin + i, Data)) return;
    MarkInstruction(lin, insn->size, work.cs, work.origin);
    path.push_back(lin);
    const cs_x86_op* op = Operand(*insn, 0);
    // A JMP back to an instruction of this path closes a loop.
    const bool loops = insn->id == X86_INS_JMP && op != nullptr && op->type == X86_OP_IMM && !work.tentative &&
                       std::binary_search(path.begin(), path.end(), LinearOf(work.cs, static_cast<std::uint16_t>(op->imm)));
    const std::uint32_t head = loops ? LinearOf(work.cs, static_cast<std::uint16_t>(op->imm)) : 0;
    if (!Step(work, *insn, lin)) {
      if (loops) Rounds(work, head, path);
      return;
    }
    if (work.ip + insn->size > 0xFFFF) return;
    work.ip = static_cast<std::uint16_t>(work.ip + insn->size);
  }
}

// Follows one instruction; false where the path ends.
bool Descent::Step(Work& work, const cs_insn& insn, std::uint32_t lin) {
  const cs_x86_op* op = Operand(insn, 0);
  if (IsReturn(insn)) {
    // PUSH offset / RET: the pushed address is where the code goes on.
    // PUSH segment / PUSH offset / RETF goes on there.
    if (insn.id == X86_INS_RETF) {
      const auto offset = work.regs.Top();
      const auto segment = work.regs.Below();
      if (offset && segment && segment->relative) {
        Push(segment->value, offset->value, Registers{}, work.origin, work.tentative);
        // The far routine returns to the frame pushed before.
        const auto backOffset = work.regs.Below(2);
        const auto backSegment = work.regs.Below(3);
        if (backOffset && backSegment && backSegment->relative &&
            PlausibleCode(LinearOf(backSegment->value, backOffset->value)))
          Push(backSegment->value, backOffset->value, work.regs, work.origin, work.tentative);
      }
    }
    if (insn.id == X86_INS_RET) {
      if (auto top = work.regs.Top()) {
        Push(work.cs, top->value, work.regs, work.origin, work.tentative);
        // PUSH back / PUSH routine / RET: the routine returns to the word pushed before.
        if (auto below = work.regs.Below(); below && PlausibleCode(LinearOf(work.cs, below->value)))
          Push(work.cs, below->value, work.regs, work.origin, work.tentative);
      }
    }
    return false;
  }
  if (IsJump(insn) || IsCall(insn)) {
    const bool call = IsCall(insn);
    if (op != nullptr && op->type == X86_OP_IMM) {
      DirectTransfer(work, insn, lin, call);
      return false;
    }
    IndirectTransfer(work, insn, lin);
    if (!call) return false;
    work.regs.Step(insn, lin, image_);
    return true;
  }
  if (IsBranch(insn)) {
    if (op != nullptr && op->type == X86_OP_IMM)
      Push(work.cs, static_cast<std::uint16_t>(op->imm), work.regs, work.origin, work.tentative);
    work.regs.Step(insn, lin, image_);
    return true;
  }
  if (EndsProgram(insn, work.regs)) return false;
  if (insn.id == X86_INS_INT && op != nullptr && op->type == X86_OP_IMM)
    Interrupt(work, static_cast<std::uint8_t>(op->imm));
  if (insn.id == X86_INS_OUT || insn.id == X86_INS_IN) {
    PortThroughDx(work, insn, lin);
  } else {
    for (int i = 0; insn.detail != nullptr && i < insn.detail->x86.op_count; ++i) {
      const cs_x86_op& imm = insn.detail->x86.operands[i];
      if (imm.type == X86_OP_IMM && imm.size >= 2 && (imm.imm == 0x42 || imm.imm == 0x61)) map_.speakerPorts = true;
    }
  }
  if (insn.id == X86_INS_LES || insn.id == X86_INS_LDS) LoadFarPointer(work, insn);
  Store(work, insn, lin);
  // Data the instruction reads or writes at a fixed address is not code.
  for (int i = 0; insn.id != X86_INS_LEA && insn.detail != nullptr && i < insn.detail->x86.op_count; ++i) {
    const cs_x86_op& mem = insn.detail->x86.operands[i];
    if (mem.type != X86_OP_MEM) continue;
    if (auto at = DataAddress(work, mem))
      MarkData(*at, Offset(work, mem) ? mem.size : 1,
               "data used by " + std::string(insn.mnemonic) + " at " + Where(work.cs, work.ip));
  }
  work.regs.Step(insn, lin, image_);
  if (op != nullptr && op->type == X86_OP_REG && op->reg == X86_REG_DS)
    if (const auto ds = work.regs.Get(X86_REG_DS); ds && ds->relative) map_.dataSegments.insert(ds->value);
  return true;
}

// A memory operand's offset, where its base and index registers are known.
std::optional<std::uint16_t> Descent::Offset(const Work& work, const cs_x86_op& op) const {
  auto offset = static_cast<std::uint16_t>(op.mem.disp);
  for (const x86_reg reg : {static_cast<x86_reg>(op.mem.base), static_cast<x86_reg>(op.mem.index)}) {
    if (reg == X86_REG_INVALID) continue;
    const auto value = work.regs.Get(reg);
    if (!value) return std::nullopt;
    offset = static_cast<std::uint16_t>(offset + value->value);
  }
  return offset;
}

// The linear address of a memory operand (of its fixed part when a register
// in it is unknown), where its segment is known.
std::optional<std::uint32_t> Descent::DataAddress(const Work& work, const cs_x86_op& op) const {
  if (op.type != X86_OP_MEM) return std::nullopt;
  const x86_reg segment = MemorySegment(op);
  if (segment == X86_REG_SS) return std::nullopt;
  const auto value = work.regs.Get(segment);
  if (!value || !value->relative) return std::nullopt;
  return LinearOf(value->value, Offset(work, op).value_or(static_cast<std::uint16_t>(op.mem.disp)));
}

// Memory the code read from its own file past the load image holds its
// overlay: a transfer there goes to the file's bytes, no code of the image.
bool Descent::IntoOverlay(std::uint32_t lin) {
  for (const FileRead& read : fileReads_) {
    if (lin < read.at || lin - read.at >= read.count) continue;
    const std::int64_t offset = read.offset + (lin - read.at);
    if (image_.kind != ProgramKind::Exe || offset < image_.OverlayStart() ||
        offset >= static_cast<std::int64_t>(image_.file.size()))
      return false;
    if (std::find(map_.overlayEntries.begin(), map_.overlayEntries.end(), offset) == map_.overlayEntries.end())
      map_.overlayEntries.push_back(offset);
    return true;
  }
  return false;
}

void Descent::Interrupt(const Work& work, std::uint8_t number) {
  if (number != 0x21) return;
  const auto ah = work.regs.Get(X86_REG_AH);
  const auto dx = work.regs.Get(X86_REG_DX);
  // A file named *.EXE opened (3Dh), its file pointer moved (42h, from the
  // start: AL 0) and bytes read at it (3Fh): where the program reads its own
  // file into memory. Another file, or a value not known, leaves no pointer.
  const auto al = work.regs.Get(X86_REG_AL);
  const auto cx = work.regs.Get(X86_REG_CX);
  if (ah && ah->value == 0x3D) {
    const auto ds = work.regs.Get(X86_REG_DS);
    std::string name;
    for (std::uint32_t at = ds && ds->relative && dx ? LinearOf(ds->value, dx->value) : 0;
         name.size() < 128 && image_.Contains(at) && image_.Byte(at) != 0; ++at)
      name += static_cast<char>(std::toupper(image_.Byte(at)));
    exeOpened_ = name.size() > 4 && name.compare(name.size() - 4, 4, ".EXE") == 0;
    filePointer_.reset();
    return;
  }
  if (ah && ah->value == 0x42) {
    filePointer_.reset();
    if (exeOpened_ && al && al->value == 0 && cx && dx) filePointer_ = static_cast<std::int64_t>(cx->value) << 16 | dx->value;
    return;
  }
  if (ah && ah->value == 0x3F) {
    const auto ds = work.regs.Get(X86_REG_DS);
    if (filePointer_ && ds && ds->relative && dx && cx && cx->value != 0) {
      fileReads_.push_back({LinearOf(ds->value, dx->value), cx->value, *filePointer_});
      *filePointer_ += cx->value;
    } else {
      filePointer_.reset();
    }
    return;
  }
  if (!ah) return;
  // DS unknown: a handler most often sits in the code's own segment; a
  // message is marked as data only where DS is known.
  auto ds = work.regs.Get(X86_REG_DS);
  const bool dsKnown = ds && ds->relative;
  if (!dsKnown) ds = Known{work.cs, true};
  const std::string site = Where(work.cs, work.ip);
  // A handler's offset read from a table (MOV DX,[SI] with SI known) is a
  // code address stored there, judged as one.
  if (const auto loaded = work.regs.LoadedFrom(X86_REG_DX); ah->value == 0x25 && !dx && dsKnown && loaded && loaded->exact) {
    Indirect handler;
    handler.cs = ds->value;
    handler.at = loaded->at;
    handler.site = LinearOf(work.cs, work.ip);
    handler.origin = work.origin;
    indirect_.push_back(handler);
    return;
  }
  if (!dx) return;
  if (ah->value == 0x25) {
    const std::string vector = al ? Hex(al->value, 2) + "h" : "?";
    Push(ds->value, dx->value, Registers{},
         Reason("reached from the INT " + vector + " handler installed by INT 21h/25h at " + site));
    return;
  }
  if (!dsKnown) return;
  const std::uint32_t text = LinearOf(ds->value, dx->value);
  if (ah->value == 0x09) {
    std::uint32_t end = text;
    while (end - text < 0x4000 && image_.Contains(end) && image_.Byte(end) != '$') ++end;
    MarkData(text, end - text + 1, "text printed by INT 21h/09h at " + site);
  } else if (ah->value == 0x40) {
    if (cx) MarkData(text, cx->value, "data written by INT 21h/40h at " + site);
  }
}

// OUT DX,AL and IN AL,DX: no method converts them, so they are named with what DX holds.
void Descent::PortThroughDx(const Work& work, const cs_insn& insn, std::uint32_t lin) {
  const cs_x86_op* port = Operand(insn, insn.id == X86_INS_OUT ? 0 : 1);
  const cs_x86_op* value = Operand(insn, insn.id == X86_INS_OUT ? 1 : 0);
  if (port == nullptr || value == nullptr || port->type != X86_OP_REG || port->reg != X86_REG_DX ||
      value->type != X86_OP_REG || value->reg != X86_REG_AL)
    return;
  PortAccess access{lin, work.cs, insn.id == X86_INS_OUT, std::nullopt};
  if (const auto dx = work.regs.Get(X86_REG_DX)) access.port = dx->value;
  map_.portAccesses.push_back(access);
}

// LES or LDS loads a far pointer into a register pair the code reads and
// writes data through: the pointer is no code address, whatever it points at.
void Descent::LoadFarPointer(const Work& work, const cs_insn& insn) {
  const cs_x86_op* src = Operand(insn, 1);
  if (src == nullptr || src->type != X86_OP_MEM) return;
  if (const auto at = DataAddress(work, *src); at && Offset(work, *src)) dataPointers_.insert(*at);
}

// MOV to a fixed address: a word in the interrupt vector table installs a
// handler; any other word is remembered for a JMP or CALL through it.
void Descent::Store(const Work& work, const cs_insn& insn, std::uint32_t lin) {
  const cs_x86_op* dest = Operand(insn, 0);
  const cs_x86_op* src = Operand(insn, 1);
  std::optional<Known> value;
  std::optional<std::uint32_t> address;
  bool vectorTable = false;
  // A 32-bit store keeps the offset in its low word, as real mode uses it.
  if (insn.id == X86_INS_MOV && dest != nullptr && src != nullptr && dest->type == X86_OP_MEM &&
      (dest->size == 2 || dest->size == 4) && Offset(work, *dest)) {
    const std::uint16_t offset = *Offset(work, *dest);
    if (src->type == X86_OP_IMM) {
      value = Known{static_cast<std::uint16_t>(src->imm),
                    dest->size == 2 && image_.kind == ProgramKind::Exe && image_.Relocated(lin + insn.size - 2u)};
    } else if (src->type == X86_OP_REG) {
      value = work.regs.Get(src->reg);
    }
    const auto seg = work.regs.Get(MemorySegment(*dest));
    if (seg && !seg->relative && seg->value == 0 && offset < 0x400) {
      vectorTable = true;
      address = offset;
    } else if (seg && seg->relative) {
      address = LinearOf(seg->value, offset);
    }
  } else if (insn.id == X86_INS_STOSW) {
    const auto es = work.regs.Get(X86_REG_ES);
    const auto di = work.regs.Get(X86_REG_DI);
    if (es && !es->relative && es->value == 0 && di && di->value < 0x400) {
      vectorTable = true;
      address = di->value;
      value = work.regs.Get(X86_REG_AX);
    }
  }
  if (!value || !address) return;
  if (vectorTable) {
    if (*address % 4 != 0) return;
    Push(work.cs, value->value, Registers{},
         Reason("reached from the INT " + Hex(*address / 4, 2) + "h handler written to the vector table at " +
                Where(work.cs, work.ip)));
    return;
  }
  stored_[*address] = *value;
}

void Descent::DirectTransfer(Work& work, const cs_insn& insn, std::uint32_t lin, bool call) {
  std::uint16_t cs = work.cs;
  std::uint16_t ip = 0;
  const cs_x86_op* first = Operand(insn, 0);
  const cs_x86_op* second = Operand(insn, 1);
  if (second != nullptr && second->type == X86_OP_IMM) {
    // A far address: only a segment the loader relocates lies in this program.
    if (image_.kind != ProgramKind::Exe || !image_.Relocated(lin + 3)) {
      if (call && work.ip + insn.size <= 0xFFFF) {
        Registers after = work.regs;
        after.Step(insn, lin, image_);
        Push(work.cs, static_cast<std::uint16_t>(work.ip + insn.size), after, work.origin, work.tentative);
      }
      return;
    }
    cs = static_cast<std::uint16_t>(first->imm);
    ip = static_cast<std::uint16_t>(second->imm);
  } else {
    ip = static_cast<std::uint16_t>(first->imm);
  }
  Push(cs, ip, call ? work.regs.Called(insn.id == X86_INS_LCALL) : work.regs, work.origin, work.tentative);
  if (call && work.ip + insn.size <= 0xFFFF) {
    Registers after = work.regs;
    after.Step(insn, lin, image_);
    AfterCall resume{LinearOf(cs, ip),
                     {work.cs, static_cast<std::uint16_t>(work.ip + insn.size), after, work.origin, work.tentative}};
    afterCalls_.push_back(std::move(resume));
  }
}

void Descent::IndirectTransfer(const Work& work, const cs_insn& insn, std::uint32_t lin) {
  const cs_x86_op* op = Operand(insn, 0);
  if (op == nullptr) return;
  const bool far = insn.id == X86_INS_LJMP || insn.id == X86_INS_LCALL;
  if (op->type == X86_OP_REG) {
    if (const auto target = work.regs.Get(op->reg)) {
      Push(work.cs, target->value, IsCall(insn) ? work.regs.Called(far) : work.regs, work.origin, work.tentative);
    } else if (const auto loaded = work.regs.LoadedFrom(op->reg)) {
      // A table the register was loaded from, or one code pointer kept in a variable (a callback).
      indirect_.push_back({work.cs, loaded->at, loaded->table, false, loaded->size, loaded->size, lin, work.origin,
                           loaded->table, 0});
    }
    return;
  }
  if (op->type != X86_OP_MEM) return;
  const x86_reg segment = MemorySegment(*op);
  if (segment == X86_REG_SS) return;
  auto seg = work.regs.Get(segment);
  Indirect site;
  // Tables of code addresses most often sit in the code segment; through
  // DS, an EXE's lie where its DS is (ResolveIndirect places them).
  if (!seg || !seg->relative) {
    seg = Known{work.cs, true};
    site.throughDs = segment == X86_REG_DS && image_.kind == ProgramKind::Exe;
  }
  const auto offset = Offset(work, *op);
  site.cs = work.cs;
  site.far = far;
  // 32-bit code keeps near code addresses in 4 bytes and far ones in 6; an
  // index scaled past the entry's size steps over whole entries of that scale.
  site.size = far ? (op->size == 6 ? 6u : 4u) : (op->size == 4 ? 4u : 2u);
  site.stride = op->mem.index != X86_REG_INVALID && op->mem.scale > static_cast<int>(site.size)
                    ? static_cast<std::uint32_t>(op->mem.scale)
                    : site.size;
  site.site = lin;
  site.origin = work.origin;
  // [table+BX] is a table whatever BX held on the path that came here first
  // (its value on one path, or in a loop's first round, says little), read
  // entry by entry; [BX] with BX known is one pointer.
  const bool registers = op->mem.base != X86_REG_INVALID || op->mem.index != X86_REG_INVALID;
  if (offset && !(registers && op->mem.disp != 0)) {
    site.at = LinearOf(seg->value, *offset);
    site.indexed = false;
  } else {
    site.at = LinearOf(seg->value, static_cast<std::uint16_t>(op->mem.disp));
    site.indexed = true;
  }
  indirect_.push_back(site);
}

// A word or byte operand's value where it is known: a register's, an
// immediate, or the file's bytes at an address the path knows exactly (the
// entries of a table, read as a table's words are read).
std::optional<std::uint16_t> Descent::Value(const Work& work, const cs_insn& insn, const cs_x86_op& op) const {
  if (op.type == X86_OP_REG || op.type == X86_OP_IMM) {
    const cs_x86_op* first = Operand(insn, 0);
    if (op.type == X86_OP_IMM) return static_cast<std::uint16_t>(op.imm & (first != nullptr && first->size == 1 ? 0xFF : 0xFFFF));
    const auto value = work.regs.Get(op.reg);
    return value ? std::optional<std::uint16_t>(value->value) : std::nullopt;
  }
  const auto at = op.type == X86_OP_MEM && Offset(work, op) ? DataAddress(work, op) : std::nullopt;
  if (!at || (op.size != 1 && op.size != 2) || !image_.Contains(*at, op.size) || map_.Is(image_, *at, Start | Interior))
    return std::nullopt;
  if (const auto stored = stored_.find(*at); stored != stored_.end()) return stored->second.value;
  return op.size == 1 ? image_.Byte(*at) : image_.Word(*at);
}

// The further rounds of a loop that installs interrupt handlers from a table
// (LODSB / CMP AL,0FFh / JE done / MOV DX,[SI] / ADD SI,2 / INT 21h with AH
// 25h / JMP back): its first round went on past the loop; each further one
// reads the next entry, as long as the loop's tests can be worked out from
// the table's bytes. A test that cannot ends the rounds, as does a call, a
// return, or a round that installs nothing.
namespace {

struct Flags {
  bool zero = false, carry = false, sign = false, overflow = false;
};

// Whether a conditional jump is taken with these flags; none for one that tests others.
std::optional<bool> Taken(unsigned id, const Flags& flags) {
  switch (id) {
    case X86_INS_JE: return flags.zero;
    case X86_INS_JNE: return !flags.zero;
    case X86_INS_JB: return flags.carry;
    case X86_INS_JAE: return !flags.carry;
    case X86_INS_JBE: return flags.carry || flags.zero;
    case X86_INS_JA: return !flags.carry && !flags.zero;
    case X86_INS_JS: return flags.sign;
    case X86_INS_JNS: return !flags.sign;
    case X86_INS_JL: return flags.sign != flags.overflow;
    case X86_INS_JGE: return flags.sign == flags.overflow;
    case X86_INS_JLE: return flags.zero || flags.sign != flags.overflow;
    case X86_INS_JG: return !flags.zero && flags.sign == flags.overflow;
    default: return std::nullopt;
  }
}

}  // namespace

void Descent::Rounds(Work work, std::uint32_t head, const std::vector<std::uint32_t>& path) {
  constexpr int RoundsMax = 256;
  for (int round = 1; round < RoundsMax; ++round) {
    std::optional<Flags> flags;
    bool installed = false;
    for (std::uint32_t lin = head, steps = 0;; ++steps) {
      if (steps > path.size() || !std::binary_search(path.begin(), path.end(), lin)) return;
      work.ip = static_cast<std::uint16_t>(lin - work.cs * 16u);
      const cs_insn* insn = decoder_.At(work.cs, work.ip);
      if (insn == nullptr || insn->detail == nullptr || IsCall(*insn) || IsReturn(*insn) || EndsProgram(*insn, work.regs))
        return;
      const cs_x86_op* op = Operand(*insn, 0);
      const cs_x86_op* second = Operand(*insn, 1);
      const bool direct = op != nullptr && op->type == X86_OP_IMM;
      const std::uint32_t next = lin + insn->size;
      if (IsJump(*insn) || IsBranch(*insn)) {
        if (!direct || insn->id == X86_INS_LJMP) return;
        const std::uint32_t target = LinearOf(work.cs, static_cast<std::uint16_t>(op->imm));
        std::optional<bool> taken;
        const auto cx = work.regs.Get(X86_REG_CX);
        switch (insn->id) {
          case X86_INS_JMP: taken = true; break;
          case X86_INS_LOOP:
            if (cx) {
              work.regs.Set(X86_REG_CX, {static_cast<std::uint16_t>(cx->value - 1), false});
              taken = cx->value != 1;
            }
            break;
          case X86_INS_JCXZ: if (cx) taken = cx->value == 0; break;
          default:
            if (!flags) return;
            taken = Taken(insn->id, *flags);
        }
        if (!taken) return;
        if (!*taken) {
          lin = next;
          continue;
        }
        if (target == head) break;
        lin = target;
        continue;
      }
      // The flags a CMP, TEST, or AND or OR of a register with itself leaves, from values known.
      constexpr std::uint64_t FlagsChanged =
          X86_EFLAGS_MODIFY_CF | X86_EFLAGS_MODIFY_SF | X86_EFLAGS_MODIFY_ZF | X86_EFLAGS_MODIFY_OF | X86_EFLAGS_RESET_OF |
          X86_EFLAGS_RESET_CF | X86_EFLAGS_RESET_SF | X86_EFLAGS_RESET_ZF | X86_EFLAGS_SET_CF | X86_EFLAGS_SET_OF |
          X86_EFLAGS_SET_SF | X86_EFLAGS_SET_ZF | X86_EFLAGS_UNDEFINED_OF | X86_EFLAGS_UNDEFINED_SF |
          X86_EFLAGS_UNDEFINED_ZF | X86_EFLAGS_UNDEFINED_CF;
      const bool same = op != nullptr && second != nullptr && op->type == X86_OP_REG && second->type == X86_OP_REG &&
                        op->reg == second->reg;
      if (insn->id == X86_INS_CMP || insn->id == X86_INS_TEST ||
          ((insn->id == X86_INS_AND || insn->id == X86_INS_OR) && same)) {
        const auto a = op != nullptr ? Value(work, *insn, *op) : std::nullopt;
        const auto b = second != nullptr ? Value(work, *insn, *second) : std::nullopt;
        const unsigned bits = op != nullptr && op->size == 1 ? 8 : op != nullptr && op->size == 2 ? 16 : 0;
        flags.reset();
        if (a && b && bits != 0) {
          const unsigned mask = (1u << bits) - 1, top = 1u << (bits - 1);
          const unsigned x = *a & mask, y = *b & mask;
          const unsigned result = (insn->id == X86_INS_CMP ? x - y : x & y) & mask;
          flags = Flags{result == 0, insn->id == X86_INS_CMP && x < y, (result & top) != 0,
                        insn->id == X86_INS_CMP && ((x ^ y) & (x ^ result) & top) != 0};
        }
      } else if ((insn->detail->x86.eflags & FlagsChanged) != 0) {
        flags.reset();
      }
      const bool load = insn->id == X86_INS_LODSB || insn->id == X86_INS_LODSW;
      std::optional<std::uint16_t> loaded;
      if (load && second != nullptr && insn->detail->x86.prefix[0] == 0) loaded = Value(work, *insn, *second);
      if (const auto ah = work.regs.Get(X86_REG_AH); insn->id == X86_INS_INT && direct && op->imm == 0x21 && ah && ah->value == 0x25) {
        const std::size_t before = indirect_.size();
        Interrupt(work, 0x21);
        installed = installed || indirect_.size() != before;
      }
      if (--roundsBudget_ < 0) return;
      work.regs.Step(*insn, lin, image_);
      // LODSB reads the table's next byte, as the other reads do.
      if (loaded) work.regs.Set(insn->id == X86_INS_LODSB ? X86_REG_AL : X86_REG_AX, {*loaded, false});
      lin = next;
    }
    if (!installed) return;
  }
}

}  // namespace analyzer
