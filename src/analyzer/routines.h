// Routines no path reaches: where one starts, and that it decodes in step from there to its return.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "analyzer/decoder.h"
#include "analyzer/descent.h"
#include "analyzer/image.h"

namespace analyzer {

// An unreached routine: it starts where code before it has ended and decodes
// in step, its branches landing on its own instructions, to a return or jump.
struct Routine {
  std::uint32_t start = 0;
  std::uint32_t end = 0;  // past its return or jump
};
class RoutineFinder {
 public:
  RoutineFinder(const ProgramImage& image, Decoder& decoder, const CodeMap& map);
  // The routine that holds the occurrence at `lin` as an instruction, with
  // AL set right before an OUT or used right after an IN (`returned`: or
  // returned right after it, which names an access but converts none).
  std::optional<Routine> Around(std::uint32_t lin, bool returned = false);

 private:
  static constexpr std::uint32_t BadBit = 0x80000000u;
  const ProgramImage& image_;
  Decoder& decoder_;
  const CodeMap& map_;
  std::vector<std::uint32_t> stop_;  // per byte: 0 not yet read, else Stop's answer + 1
  std::vector<std::uint32_t> path_;
  std::vector<bool> broken_;  // per byte: read from there, no routine holds together
  std::uint32_t Stop(std::uint32_t at, bool& bad);
};
// Code before `s` has ended there, so a routine may start at `s`: strong
// evidence (reached code, a return or jump that code reads in step to, padding
// or filler, a frame set up at `s`), weak (a lone byte that may end code), or none.
enum class Entry { None, Weak, Strong };
Entry EntryAt(const ProgramImage& image, Decoder& decoder, const CodeMap& map, std::uint32_t s);

}  // namespace analyzer
