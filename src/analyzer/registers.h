// What is known of the registers along one path of the descent: constants, segment values and a few pushed words.
#pragma once

#include <capstone/capstone.h>

#include <array>
#include <cstdint>
#include <optional>

#include "analyzer/image.h"

namespace analyzer {

// A word whose value is known. `relative` values are segments counted from
// the load segment (CS, a relocated immediate); the others are plain numbers.
struct Known {
  std::uint16_t value = 0;
  bool relative = false;
};

class Registers {
 public:
  // The registers at a program's entry point.
  static Registers AtEntry(const ProgramImage& image);

  std::optional<Known> Get(x86_reg reg) const;
  void Set(x86_reg reg, Known value);
  void Forget(x86_reg reg);
  // Applies what the instruction at `lin` does to the registers it writes.
  void Step(const cs_insn& insn, std::uint32_t lin, const ProgramImage& image);
  // The registers at the start of a routine a CALL reaches: the return
  // address (two words for a far CALL) on top of what the caller pushed.
  Registers Called(bool far) const;
  // The value a RET would take off the stack.
  std::optional<Known> Top() const;
  // The value `depth` words under it (0: the top itself).
  std::optional<Known> Below(int depth = 1) const;
  // Where a register was loaded from memory: a table (MOV SI,[table+BX]), or
  // one word or doubleword at a fixed address (MOV EAX,[callback]).
  struct Loaded {
    std::uint32_t at = 0;  // linear address
    bool table = false;
    std::uint32_t size = 2;
    bool exact = false;  // every register in the address was known: the one word read there
  };
  std::optional<Loaded> LoadedFrom(x86_reg reg) const;

 private:
  // AX CX DX BX SP BP SI DI, then ES CS SS DS; byte halves known separately.
  std::array<std::uint16_t, 12> value_{};
  std::array<std::uint8_t, 12> known_{};  // bit 0: low byte, bit 1: high byte
  std::array<bool, 12> relative_{};
  std::array<std::uint32_t, 12> loaded_{};  // the linear address it was loaded from + 1, 0 for none
  std::array<std::uint8_t, 12> loadedSize_{};  // 0: a table of words; 2 or 4: one value
  std::array<bool, 12> loadedExact_{};
  bool down_ = false;  // the direction flag: string instructions step SI and DI down
  std::array<std::optional<Known>, 8> stack_{};
  int depth_ = 0;

  void Push(std::optional<Known> value);
  void Remember(const cs_x86_op& dest, const cs_x86_op& src);
  bool Arithmetic(const cs_x86_op* dest, const cs_x86_op* src, int sign);
  void Advance(x86_reg reg, int size);
  std::optional<Known> Pop();
  std::optional<Known> Source(const cs_insn& insn, const cs_x86_op& op, std::uint32_t lin,
                              const ProgramImage& image) const;
};

// INT 20h, INT 27h, and INT 21h with AH 00h, 31h or 4Ch: the program ends there.
bool EndsProgram(const cs_insn& insn, const Registers& regs);

}  // namespace analyzer
