// 16-bit x86 decoding of the load image through Capstone.
#include "analyzer/decoder.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace analyzer {
namespace {

csh OpenCapstone(bool detail) {
  csh handle = 0;
  if (cs_open(CS_ARCH_X86, CS_MODE_16, &handle) != CS_ERR_OK) throw std::bad_alloc();
  cs_option(handle, CS_OPT_DETAIL, detail ? CS_OPT_ON : CS_OPT_OFF);
  return handle;
}

constexpr std::uint8_t None = 0xFF;
constexpr std::uint8_t TransferBit = 0x10;

}  // namespace

Decoder::Decoder(const ProgramImage& image)
    : image_(image), lengths_(static_cast<std::size_t>(std::max<std::int64_t>(image.imageSize, 0)), 0) {
  detailed_ = OpenCapstone(true);
  plain_ = OpenCapstone(false);
  insn_ = cs_malloc(detailed_);
  plainInsn_ = cs_malloc(plain_);
}

Decoder::~Decoder() {
  cs_free(insn_, 1);
  cs_free(plainInsn_, 1);
  cs_close(&detailed_);
  cs_close(&plain_);
}

const cs_insn* Decoder::At(std::uint16_t cs, std::uint16_t ip) {
  const std::uint32_t lin = LinearOf(cs, ip);
  if (!image_.Contains(lin)) return nullptr;
  const auto bytes = image_.From(lin);
  const std::uint8_t* code = bytes.data();
  // An instruction never runs past the end of its segment.
  std::size_t size = std::min<std::size_t>({bytes.size(), 15, 0x10000u - ip});
  // Capstone is given ip as the address, so branch targets in its operands come out as offsets
  // within cs.
  std::uint64_t address = ip;
  if (!cs_disasm_iter(detailed_, &code, &size, &address, insn_)) return nullptr;
  // The single insn_ buffer is reused, so the next At or Linear call overwrites what this pointer
  // shows.
  return insn_;
}

const cs_insn* Decoder::Linear(std::uint32_t lin) {
  const std::uint16_t cs = SegmentAround(lin);
  // Example: lin 0x12345 gives segment (0x12345 - 0x8000) >> 4 = 0xA34 and offset 0x12345 - 0xA340
  // = 0x8005.
  return At(cs, static_cast<std::uint16_t>(lin - cs * 16u));
}

std::uint8_t Decoder::Plain(std::uint32_t lin) {
  if (!image_.Contains(lin)) return None;
  // This is a reference into the cache, so the decode below stores its result in place for later
  // calls.
  std::uint8_t& known = lengths_[lin - image_.base];
  if (known == 0) {
    const auto bytes = image_.From(lin);
    const std::uint8_t* code = bytes.data();
    std::size_t size = std::min<std::size_t>(bytes.size(), 15);
    // Unlike At, the size here is not cut at the segment's end; only the low 16 bits of the
    // address serve as the offset.
    std::uint64_t address = lin & 0xFFFF;
    if (cs_disasm_iter(plain_, &code, &size, &address, plainInsn_)) {
      // A length of 1 to 15 fits the low four bits, so it never mixes with TransferBit; a 3-byte
      // near JMP caches 0x13.
      known = static_cast<std::uint8_t>(plainInsn_->size);
      if (IsReturn(*plainInsn_) || IsJump(*plainInsn_)) known |= TransferBit;
    } else {
      // Storing None also caches the failure, so undecodable bytes are not decoded again.
      known = None;
    }
  }
  return known;
}

int Decoder::Length(std::uint32_t lin) {
  const std::uint8_t known = Plain(lin);
  // A failed decode reads as length 0; otherwise TransferBit is masked away.
  return known == None ? 0 : known & 0x0F;
}

bool Decoder::Transfer(std::uint32_t lin) {
  const std::uint8_t known = Plain(lin);
  return known != None && (known & TransferBit) != 0;
}

std::string Decoder::Text(std::uint16_t cs, std::uint16_t ip) {
  const cs_insn* insn = At(cs, ip);
  if (insn == nullptr) return "(no instruction)";
  std::string text = insn->mnemonic;
  std::string operands = insn->op_str;
  // A branch target in 16-bit code is an offset of 16 bits, and a far one is
  // written segment:offset (Capstone prints the first as 32 bits and the
  // second as two numbers, with the mnemonic of a near call).
  const cs_x86_op* first = Operand(*insn, 0);
  const cs_x86_op* second = Operand(*insn, 1);
  // Only direct targets are rewritten; a register or memory operand keeps Capstone's own text.
  if ((IsJump(*insn) || IsCall(*insn) || IsBranch(*insn)) && first != nullptr && first->type == X86_OP_IMM) {
    char target[24];
    if (second != nullptr && second->type == X86_OP_IMM) {
      // Two immediates mean a far direct transfer with the segment first; anything that is not
      // LJMP is printed as lcall.
      text = insn->id == X86_INS_LJMP ? "ljmp" : "lcall";
      // For example, segment 0x1234 and offset 0x10 print as "0x1234:0x10".
      std::snprintf(target, sizeof target, "0x%x:0x%x", static_cast<unsigned>(first->imm & 0xFFFF),
                    static_cast<unsigned>(second->imm & 0xFFFF));
    } else {
      std::snprintf(target, sizeof target, "0x%x", static_cast<unsigned>(first->imm & 0xFFFF));
    }
    operands = target;
  }
  if (!operands.empty()) text += " " + operands;
  return text;
}

std::string Hex(unsigned value, int digits) {
  char text[16];
  // The star takes the minimum width from digits; Hex(0x12, 4) gives "0012".
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

bool IsReturn(const cs_insn& insn) {
  return insn.id == X86_INS_RET || insn.id == X86_INS_RETF || insn.id == X86_INS_IRET;
}

bool IsJump(const cs_insn& insn) { return insn.id == X86_INS_JMP || insn.id == X86_INS_LJMP; }

bool IsCall(const cs_insn& insn) { return insn.id == X86_INS_CALL || insn.id == X86_INS_LCALL; }

bool IsBranch(const cs_insn& insn) {
  switch (insn.id) {
    case X86_INS_JAE: case X86_INS_JA: case X86_INS_JBE: case X86_INS_JB: case X86_INS_JCXZ:
    case X86_INS_JECXZ: case X86_INS_JE: case X86_INS_JGE: case X86_INS_JG: case X86_INS_JLE:
    case X86_INS_JL: case X86_INS_JNE: case X86_INS_JNO: case X86_INS_JNP: case X86_INS_JNS:
    case X86_INS_JO: case X86_INS_JP: case X86_INS_JS: case X86_INS_LOOP: case X86_INS_LOOPE:
    case X86_INS_LOOPNE:
      return true;
    default:
      return false;
  }
}

const cs_x86_op* Operand(const cs_insn& insn, int index) {
  // Returns null for an instruction decoded without details, as the plain handle's are, and for an
  // index at or past op_count.
  if (insn.detail == nullptr || index >= insn.detail->x86.op_count) return nullptr;
  return &insn.detail->x86.operands[index];
}

x86_reg MemorySegment(const cs_x86_op& mem) {
  const auto segment = static_cast<x86_reg>(mem.mem.segment);
  if (segment != X86_REG_INVALID) return segment;
  const auto base = static_cast<x86_reg>(mem.mem.base);
  // With no override, [bp+4] resolves to SS and [bx+si] to DS.
  return base == X86_REG_BP || base == X86_REG_SP ? X86_REG_SS : X86_REG_DS;
}

}  // namespace analyzer
