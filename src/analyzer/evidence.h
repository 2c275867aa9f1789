// Evidence for occurrences the descent did not reach: how the bytes around read as code, and speaker idioms there.
#pragma once

#include <cstdint>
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
  int strong = 0;            // port 42h/43h/61h accesses and the timer's mode byte
  int weak = 0;              // OR AL,3 / AND AL,0FCh / MOV AL,AH and the like
  bool skipped = false;      // a few bytes between reached code that the code jumps over
};

Reading ReadAround(const ProgramImage& image, Decoder& decoder, const CodeMap& map, std::uint32_t lin);

// True when the bytes around `lin` are mostly printable text.
bool InText(const ProgramImage& image, std::uint32_t lin);

}  // namespace analyzer
