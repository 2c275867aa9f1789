// 16-bit x86 decoding of the load image through Capstone.
#pragma once

#include <capstone/capstone.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analyzer/image.h"

namespace analyzer {

class Decoder {
 public:
  explicit Decoder(const ProgramImage& image);
  ~Decoder();
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  // The instruction at cs:ip with its operands; null when the bytes there are
  // no instruction or leave the image. Valid until the next call.
  const cs_insn* At(std::uint16_t cs, std::uint16_t ip);
  // The instruction at a linear address, read in a segment that puts it
  // mid-way, so that no branch target wraps around; null as At.
  const cs_insn* Linear(std::uint32_t lin);
  // The length of the instruction at a linear address, 0 where there is none
  // (remembered, so linear sweeps cost one decoding per byte at most).
  int Length(std::uint32_t lin);
  // True when the instruction there is a return or a jump (remembered as well).
  bool Transfer(std::uint32_t lin);
  // "mov ax, 0x42e6" for the instruction at cs:ip, or "(no instruction)".
  std::string Text(std::uint16_t cs, std::uint16_t ip);

 private:
  const ProgramImage& image_;
  csh detailed_ = 0;
  csh plain_ = 0;
  cs_insn* insn_ = nullptr;
  cs_insn* plainInsn_ = nullptr;
  // Per image byte: 0 not yet decoded, 0xFF none, else the length (low four
  // bits) and TransferBit for a return or jump.
  std::vector<std::uint8_t> lengths_;
  std::uint8_t Plain(std::uint32_t lin);
};

inline std::uint32_t LinearOf(std::uint16_t seg, std::uint16_t off) { return seg * 16u + off; }
// The segment Decoder::Linear reads `lin` in: one that puts it mid-way.
inline std::uint16_t SegmentAround(std::uint32_t lin) {
  return static_cast<std::uint16_t>(lin >= 0x8000 ? (lin - 0x8000) >> 4 : 0);
}

// `value` in hexadecimal, upper case, at least `digits` digits: addresses as "0123:4567".
std::string Hex(unsigned value, int digits);

// Instruction groups the analysis asks about.
bool IsReturn(const cs_insn& insn);       // RET, RETF, IRET
bool IsJump(const cs_insn& insn);         // JMP (near or far, direct or not)
bool IsBranch(const cs_insn& insn);       // conditional jumps, LOOP family, JCXZ
bool IsCall(const cs_insn& insn);         // CALL (near or far)
const cs_x86_op* Operand(const cs_insn& insn, int index);
// The segment register a memory operand uses: its override, else SS for one
// based on BP or SP, else DS.
x86_reg MemorySegment(const cs_x86_op& mem);

}  // namespace analyzer
