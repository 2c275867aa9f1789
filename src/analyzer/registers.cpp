// What is known of the registers along one path of the descent: constants, segment values and a few pushed words.
#include "analyzer/registers.h"

#include "analyzer/decoder.h"

namespace analyzer {
namespace {

constexpr std::size_t NoSlot = 12;

struct Slot {
  std::size_t index = NoSlot;
  std::uint8_t part = 0;  // bit 0: low byte, bit 1: high byte
};

Slot SlotOf(x86_reg reg) {
  switch (reg) {
    case X86_REG_AX: case X86_REG_EAX: return {0, 3};
    case X86_REG_AL: return {0, 1};
    case X86_REG_AH: return {0, 2};
    case X86_REG_CX: case X86_REG_ECX: return {1, 3};
    case X86_REG_CL: return {1, 1};
    case X86_REG_CH: return {1, 2};
    case X86_REG_DX: case X86_REG_EDX: return {2, 3};
    case X86_REG_DL: return {2, 1};
    case X86_REG_DH: return {2, 2};
    case X86_REG_BX: case X86_REG_EBX: return {3, 3};
    case X86_REG_BL: return {3, 1};
    case X86_REG_BH: return {3, 2};
    case X86_REG_SP: case X86_REG_ESP: return {4, 3};
    case X86_REG_BP: case X86_REG_EBP: return {5, 3};
    case X86_REG_SI: case X86_REG_ESI: return {6, 3};
    case X86_REG_DI: case X86_REG_EDI: return {7, 3};
    case X86_REG_ES: return {8, 3};
    case X86_REG_CS: return {9, 3};
    case X86_REG_SS: return {10, 3};
    case X86_REG_DS: return {11, 3};
    default: return {};
  }
}

}  // namespace

Registers Registers::AtEntry(const ProgramImage& image) {
  Registers regs;
  regs.Set(X86_REG_CS, {image.cs, true});
  // A COM program starts with every segment register on its PSP, which is
  // where its image is counted from; an EXE's DS and ES hold its PSP, which
  // lies before the load image and holds no code.
  if (image.kind == ProgramKind::Com) {
    regs.Set(X86_REG_DS, {0, true});
    regs.Set(X86_REG_ES, {0, true});
    regs.Set(X86_REG_SS, {0, true});
  }
  return regs;
}

std::optional<Known> Registers::Get(x86_reg reg) const {
  const Slot slot = SlotOf(reg);
  if (slot.index == NoSlot || (known_[slot.index] & slot.part) != slot.part) return std::nullopt;
  const std::uint16_t word = value_[slot.index];
  if (slot.part == 1) return Known{static_cast<std::uint16_t>(word & 0xFF), false};
  if (slot.part == 2) return Known{static_cast<std::uint16_t>(word >> 8), false};
  return Known{word, relative_[slot.index]};
}

void Registers::Set(x86_reg reg, Known value) {
  const Slot slot = SlotOf(reg);
  if (slot.index == NoSlot) return;
  std::uint16_t& word = value_[slot.index];
  if (slot.part == 1) word = static_cast<std::uint16_t>((word & 0xFF00) | (value.value & 0xFF));
  if (slot.part == 2) word = static_cast<std::uint16_t>((word & 0x00FF) | (value.value & 0xFF) << 8);
  if (slot.part == 3) word = value.value;
  known_[slot.index] |= slot.part;
  relative_[slot.index] = slot.part == 3 && value.relative;
  loaded_[slot.index] = 0;
}

void Registers::Forget(x86_reg reg) {
  const Slot slot = SlotOf(reg);
  if (slot.index == NoSlot) return;
  known_[slot.index] &= static_cast<std::uint8_t>(~slot.part);
  relative_[slot.index] = false;
  loaded_[slot.index] = 0;
}

std::optional<Registers::Loaded> Registers::LoadedFrom(x86_reg reg) const {
  const Slot slot = SlotOf(reg);
  if (slot.index == NoSlot || loaded_[slot.index] == 0) return std::nullopt;
  const std::uint8_t size = loadedSize_[slot.index];
  return Loaded{loaded_[slot.index] - 1, size == 0, size == 0 ? 2u : size, loadedExact_[slot.index]};
}

// A word register loaded from memory at a known place: an indexed table, or
// one word or doubleword at a fixed address (only its low word counts in real mode).
void Registers::Remember(const cs_x86_op& dest, const cs_x86_op& src) {
  const bool fixed = src.mem.base == X86_REG_INVALID && src.mem.index == X86_REG_INVALID;
  if (src.type != X86_OP_MEM || (src.size != 2 && !(fixed && src.size == 4))) return;
  const auto seg = Get(MemorySegment(src));
  const Slot slot = SlotOf(dest.reg);
  if (!seg || !seg->relative || slot.index == NoSlot || slot.part != 3) return;
  // MOV BX,[SI] with SI known: the table starts where SI points (a start-up's list of routines).
  auto offset = static_cast<std::uint16_t>(src.mem.disp);
  bool exact = true;
  for (const x86_reg reg : {static_cast<x86_reg>(src.mem.base), static_cast<x86_reg>(src.mem.index)}) {
    if (reg == X86_REG_INVALID) continue;
    const auto known = Get(reg);
    if (!known) {
      offset = static_cast<std::uint16_t>(src.mem.disp);
      exact = false;
      break;
    }
    offset = static_cast<std::uint16_t>(offset + known->value);
  }
  loaded_[slot.index] = LinearOf(seg->value, offset) + 1;
  loadedExact_[slot.index] = exact;
  loadedSize_[slot.index] = fixed ? static_cast<std::uint8_t>(src.size) : 0;
}

Registers Registers::Called(bool far) const {
  Registers callee = *this;
  callee.Push(std::nullopt);
  if (far) callee.Push(std::nullopt);
  return callee;
}

std::optional<Known> Registers::Top() const {
  return depth_ > 0 ? stack_[static_cast<std::size_t>(depth_ - 1)] : std::nullopt;
}

std::optional<Known> Registers::Below(int depth) const {
  return depth_ > depth ? stack_[static_cast<std::size_t>(depth_ - 1 - depth)] : std::nullopt;
}

void Registers::Push(std::optional<Known> value) {
  if (depth_ == static_cast<int>(stack_.size())) {
    for (std::size_t i = 1; i < stack_.size(); ++i) stack_[i - 1] = stack_[i];
    --depth_;
  }
  stack_[static_cast<std::size_t>(depth_++)] = value;
}

std::optional<Known> Registers::Pop() {
  if (depth_ == 0) return std::nullopt;
  return stack_[static_cast<std::size_t>(--depth_)];
}

// The value an instruction's source operand gives, where it is known.
std::optional<Known> Registers::Source(const cs_insn& insn, const cs_x86_op& op, std::uint32_t lin,
                                       const ProgramImage& image) const {
  if (op.type == X86_OP_REG) return Get(op.reg);
  if (op.type != X86_OP_IMM) return std::nullopt;
  // A 16-bit immediate is the instruction's last word; the loader relocates it when it names a segment.
  const bool relocated = op.size == 2 && insn.size >= 3 && image.kind == ProgramKind::Exe &&
                         image.Relocated(lin + insn.size - 2u);
  return Known{static_cast<std::uint16_t>(op.imm), relocated};
}

// ADD or SUB of a constant to a known word register; false when it is not one.
bool Registers::Arithmetic(const cs_x86_op* dest, const cs_x86_op* src, int sign) {
  if (dest == nullptr || src == nullptr || dest->type != X86_OP_REG || src->type != X86_OP_IMM ||
      SlotOf(dest->reg).part != 3)
    return false;
  auto value = Get(dest->reg);
  if (!value) return false;
  value->value = static_cast<std::uint16_t>(value->value + sign * static_cast<int>(src->imm));
  Set(dest->reg, *value);
  return true;
}

// SI or DI, where known, stepped past the `size` bytes a string instruction moved.
void Registers::Advance(x86_reg reg, int size) {
  if (auto value = Get(reg)) {
    value->value = static_cast<std::uint16_t>(value->value + (down_ ? -size : size));
    Set(reg, {value->value, false});
  }
}

void Registers::Step(const cs_insn& insn, std::uint32_t lin, const ProgramImage& image) {
  const cs_x86_op* dest = Operand(insn, 0);
  const cs_x86_op* src = Operand(insn, 1);
  // One string instruction steps SI and DI by its size; a repeated one, by a count not followed here.
  const bool repeated = insn.detail != nullptr && insn.detail->x86.prefix[0] != 0;
  if (repeated)
    for (const x86_reg reg : {X86_REG_SI, X86_REG_DI, X86_REG_CX}) Forget(reg);
  switch (insn.id) {
    case X86_INS_CLD:
    case X86_INS_STD:
      down_ = insn.id == X86_INS_STD;
      return;
    case X86_INS_LODSB:
    case X86_INS_LODSW:
      if (repeated) break;
      Forget(insn.id == X86_INS_LODSB ? X86_REG_AL : X86_REG_AX);
      Advance(X86_REG_SI, insn.id == X86_INS_LODSB ? 1 : 2);
      return;
    case X86_INS_STOSB:
    case X86_INS_STOSW:
      if (repeated) break;
      Advance(X86_REG_DI, insn.id == X86_INS_STOSB ? 1 : 2);
      return;
    case X86_INS_MOVSB:
    case X86_INS_MOVSW:
      if (repeated) break;
      Advance(X86_REG_SI, insn.id == X86_INS_MOVSB ? 1 : 2);
      Advance(X86_REG_DI, insn.id == X86_INS_MOVSB ? 1 : 2);
      return;
    case X86_INS_MOV:
      // MOV SP,BP and the like: the words pushed before are no longer on top.
      if (dest != nullptr && dest->type == X86_OP_REG && (dest->reg == X86_REG_SP || dest->reg == X86_REG_ESP)) depth_ = 0;
      if (dest != nullptr && src != nullptr && dest->type == X86_OP_REG) {
        if (auto value = Source(insn, *src, lin, image)) {
          Set(dest->reg, *value);
        } else {
          Forget(dest->reg);
          Remember(*dest, *src);
        }
      }
      return;
    case X86_INS_MOVZX:
      // 386-era code widens bytes and words into 32-bit registers: the low word is what real mode uses.
      if (dest != nullptr && src != nullptr && dest->type == X86_OP_REG) {
        if (auto value = Source(insn, *src, lin, image)) {
          Set(dest->reg, {value->value, false});
        } else {
          Forget(dest->reg);
        }
        return;
      }
      break;
    case X86_INS_XOR:
    case X86_INS_SUB:
      if (dest != nullptr && src != nullptr && dest->type == X86_OP_REG && src->type == X86_OP_REG &&
          dest->reg == src->reg) {
        Set(dest->reg, {0, false});
        return;
      }
      if (insn.id == X86_INS_SUB && Arithmetic(dest, src, -1)) return;
      break;
    case X86_INS_ADD:
      if (Arithmetic(dest, src, 1)) return;
      break;
    case X86_INS_INC:
    case X86_INS_DEC:
      // A segment counted from the load segment stays one when a constant is added (MOV AX,CS / ADD AX,n).
      if (dest != nullptr && dest->type == X86_OP_REG && SlotOf(dest->reg).part == 3) {
        if (auto value = Get(dest->reg)) {
          value->value = static_cast<std::uint16_t>(value->value + (insn.id == X86_INS_INC ? 1 : -1));
          Set(dest->reg, *value);
          return;
        }
      }
      break;
    case X86_INS_LEA:
      if (dest != nullptr && src != nullptr && dest->type == X86_OP_REG && src->type == X86_OP_MEM &&
          src->mem.base == X86_REG_INVALID && src->mem.index == X86_REG_INVALID) {
        Set(dest->reg, {static_cast<std::uint16_t>(src->mem.disp), false});
        return;
      }
      break;
    case X86_INS_PUSH:
      Push(dest != nullptr ? Source(insn, *dest, lin, image) : std::nullopt);
      return;
    case X86_INS_POP:
      if (dest != nullptr && dest->type == X86_OP_REG) {
        if (auto value = Pop()) {
          Set(dest->reg, *value);
        } else {
          Forget(dest->reg);
        }
        return;
      }
      depth_ = 0;
      return;
    case X86_INS_CALL:
    case X86_INS_LCALL:
      for (x86_reg reg : {X86_REG_AX, X86_REG_BX, X86_REG_CX, X86_REG_DX, X86_REG_SI, X86_REG_DI, X86_REG_BP})
        Forget(reg);
      return;
    case X86_INS_INT:
      // DOS and BIOS give results in these; DS, SI, DI and BP survive the common calls.
      for (x86_reg reg : {X86_REG_AX, X86_REG_BX, X86_REG_CX, X86_REG_DX, X86_REG_ES}) Forget(reg);
      return;
    default:
      break;
  }
  // Anything else: what it writes is no longer known.
  const cs_detail* detail = insn.detail;
  if (detail == nullptr) return;
  for (int i = 0; i < detail->x86.op_count; ++i) {
    const cs_x86_op& op = detail->x86.operands[i];
    if (op.type != X86_OP_REG || (op.access & CS_AC_WRITE) == 0) continue;
    if (op.reg == X86_REG_SP || op.reg == X86_REG_ESP) depth_ = 0;
    Forget(op.reg);
  }
  for (int i = 0; i < detail->regs_write_count; ++i) {
    const auto reg = static_cast<x86_reg>(detail->regs_write[i]);
    if (reg == X86_REG_SP || reg == X86_REG_ESP) depth_ = 0;
    if (reg != X86_REG_CS) Forget(reg);
  }
}

bool EndsProgram(const cs_insn& insn, const Registers& regs) {
  const cs_x86_op* op = Operand(insn, 0);
  if (insn.id != X86_INS_INT || op == nullptr || op->type != X86_OP_IMM) return false;
  if (op->imm == 0x20 || op->imm == 0x27) return true;
  const auto ah = regs.Get(X86_REG_AH);
  return op->imm == 0x21 && ah && (ah->value == 0x4C || ah->value == 0x00 || ah->value == 0x31);
}

}  // namespace analyzer
