// Evidence for occurrences the descent did not reach: how the bytes around read as code, and speaker idioms there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analyzer/decoder.h"
#include "analyzer/descent.h"
#include "analyzer/image.h"

namespace analyzer {

struct Reading {
  bool aligned = false;      // read from well before it, an instruction starts at the occurrence
  std::uint32_t start = 0;   // where the reading that decides it starts
  std::uint32_t cover = 0;   // not aligned: the instruction that holds the occurrence
  int undecodable = 0;       // places near it that decode as no instruction
  int odd = 0;               // instructions near it that code seldom holds and data often makes
  std::vector<std::string> idioms;  // speaker idioms near it
  int setup = 0;             // the timer's mode byte: MOV AL,0B6h, OUT 43h,AL
  int ports = 0;             // other accesses of ports 42h and 61h
  int weak = 0;              // OR AL,3 / AND AL,0FCh / MOV AL,AH and the like
  // Speaker code sets up what it writes; port accesses alone, back to back, are what data makes.
  bool Speaker() const { return fed && (setup >= 1 || (weak >= 1 && ports >= 1) || weak >= 2); }
  bool fed = false;          // AL is set just before an OUT, or used just after an IN
  bool skipped = false;      // a few bytes between reached code that the code jumps over
  bool senseless = false;    // the instruction before or after it is a port access no code makes beside it
};

Reading ReadAround(const ProgramImage& image, Decoder& decoder, const CodeMap& map, std::uint32_t lin);

// Instructions that code seldom holds and that data read as code often makes,
// in one place: by their bytes (OddInstruction, cheap, asked first; `wide`:
// the program's code is 386-era, where 66h, 67h and 0Fh are ordinary), and
// by what a decoded instruction does (Unlikely, asked of instructions whose
// bytes are not odd).
bool OddInstruction(const ProgramImage& image, std::uint32_t at, int length, bool wide);
bool Unlikely(const cs_insn& insn);
// A prefix byte: operand or address size, segment override, repeat.
bool Prefix(std::uint8_t op);

// The instruction reads (or writes) AL, as an operand or implicitly.
bool UsesAl(const cs_insn& insn, std::uint8_t access);
// What the instruction after an IN (`in`) or before an OUT says of the byte
// in AL: true when it keeps the byte read or makes the byte written as code
// does, false when it does something else with AL, none when it leaves AL be.
std::optional<bool> FedBy(const cs_insn& insn, bool in);

// Port accesses back to back, at `first` and `second`, that no code makes: the
// byte read from port 61h written to the timer, or one byte written to both ports.
bool Senseless(const ProgramImage& image, std::uint32_t first, std::uint32_t second);
// The port access right after the one at `lin` is one no code makes after
// it (IN AL,61h then OUT 42h,AL, one byte written to both ports).
bool SenselessNeighbours(const ProgramImage& image, const CodeMap& map, std::uint32_t lin);

// Bytes of text: printable, or a line end or tab.
bool Printable(std::uint8_t byte);
// Three quarters of the bytes from `from` to `to` (leaving out the byte pair
// at `skip`) are text.
bool MostlyText(const ProgramImage& image, std::uint32_t from, std::uint32_t to, std::uint32_t skip = 0xFFFFFFFFu);
// True when the bytes around `lin` are mostly printable text.
bool InText(const ProgramImage& image, std::uint32_t lin);

}  // namespace analyzer
