// Evidence for occurrences the descent did not reach: how the bytes around read as code, and speaker idioms there.
#include "analyzer/evidence.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace analyzer {
namespace {

constexpr std::uint32_t Before = 48;  // bytes read before an occurrence
constexpr int After = 10;             // instructions read after it
constexpr int SkippedGap = 32;        // a gap in reached code at most this long is skipped data

enum class Strength { None, Weak, Port, Setup };

bool Printable(std::uint8_t byte) { return (byte >= 0x20 && byte < 0x7F) || byte == '\r' || byte == '\n' || byte == '\t'; }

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

// Instructions that code seldom holds and that data read as code often makes.
bool Odd(const ProgramImage& image, std::uint32_t at, int length) {
  const std::uint8_t op = image.Byte(at);
  if (op == 0x00 && length == 2 && image.Byte(at + 1) == 0x00) return true;  // add [bx+si],al: a run of zeros
  switch (op) {
    case 0x27: case 0x2F: case 0x37: case 0x3F:  // DAA DAS AAA AAS
    case 0x62: case 0x63:                        // BOUND ARPL
    case 0x6C: case 0x6D: case 0x6E: case 0x6F:  // INS OUTS
    case 0xCE: case 0xD4: case 0xD5: case 0xD6:  // INTO AAM AAD SALC
    case 0xF0: case 0xF4:                        // LOCK HLT
    case 0x9B: case 0xD8: case 0xD9: case 0xDA: case 0xDB: case 0xDC: case 0xDD: case 0xDE: case 0xDF:  // x87
    case 0xC4: case 0xC5:                        // LES LDS
    case 0xCC:                                   // INT3
      return true;
    default:
      return length >= 2 && (op == 0x66 || op == 0x67 || op == 0x64 || op == 0x65 || op == 0x0F);
  }
}

// The start of the run of bytes around `lin` that nothing has claimed.
std::uint32_t RegionStart(const ProgramImage& image, const CodeMap& map, std::uint32_t lin) {
  std::uint32_t at = lin;
  while (at > image.base && lin - at < 4096 && !Marked(map, image, at - 1)) --at;
  return at;
}

std::uint32_t RegionEnd(const ProgramImage& image, const CodeMap& map, std::uint32_t lin) {
  std::uint32_t at = lin;
  while (image.Contains(at) && at - lin < 4096 && !Marked(map, image, at)) ++at;
  return at;
}

// The byte before `lin` ends a reached instruction.
bool AfterCode(const ProgramImage& image, const CodeMap& map, std::uint32_t lin) {
  return lin > image.base && map.Is(image, lin - 1, Start | Interior);
}

}  // namespace

bool InText(const ProgramImage& image, std::uint32_t lin) {
  int printable = 0;
  int total = 0;
  for (std::uint32_t at = lin >= 16 ? lin - 16 : 0; at < lin + 18; ++at) {
    if (at >= lin && at < lin + 2) continue;
    if (!image.Contains(at)) continue;
    ++total;
    printable += Printable(image.Byte(at)) ? 1 : 0;
  }
  return total >= 16 && printable * 4 >= total * 3;
}

Reading ReadAround(const ProgramImage& image, Decoder& decoder, const CodeMap& map, std::uint32_t lin) {
  Reading reading;
  const std::uint32_t region = RegionStart(image, map, lin);
  const std::uint32_t regionEnd = RegionEnd(image, map, lin);
  const std::uint32_t earliest = std::max(region, lin >= Before ? lin - Before : image.base);
  // Votes of readings that start at each byte before it: most of them fall
  // into step with the real instruction boundaries after a few instructions.
  int on = 0;
  int across = 0;
  std::uint32_t bestStart = lin;
  for (std::uint32_t from = earliest; from < lin; ++from) {
    if (Land(image, decoder, from, lin) == lin) {
      ++on;
      if (bestStart == lin) bestStart = from;
    } else {
      ++across;
    }
  }
  // Right after reached code a reading starts in step for sure.
  const bool anchored = AfterCode(image, map, region) && lin - region < 4096;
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
  std::uint32_t at = reading.aligned ? bestStart : earliest;
  int afterCount = 0;
  std::uint32_t lastEnd = at;
  bool endsInTransfer = false;
  while (image.Contains(at) && afterCount < After) {
    const int length = decoder.Length(at);
    if (length == 0) {
      if (at + 8 >= lin) ++reading.undecodable;
      ++at;
      continue;
    }
    std::string name;
    if (at != lin) {
      const Strength strength = Idiom(image, at, length, name);
      if (strength == Strength::Setup) ++reading.setup;
      if (strength == Strength::Port) ++reading.ports;
      if (strength == Strength::Weak) ++reading.weak;
      if (strength != Strength::None && std::find(reading.idioms.begin(), reading.idioms.end(), name) == reading.idioms.end())
        reading.idioms.push_back(name);
    }
    if (at + 12 >= lin && Odd(image, at, length)) ++reading.odd;
    if (at > lin) ++afterCount;
    const std::uint8_t op = image.Byte(at);
    endsInTransfer = op == 0xC3 || op == 0xCB || op == 0xCF || op == 0xC2 || op == 0xCA || op == 0xE9 || op == 0xEB;
    at += static_cast<std::uint32_t>(length);
    if (at <= regionEnd) {
      lastEnd = at;
      if (at == regionEnd) break;
    }
    if (at > lin && endsInTransfer) break;
  }
  if (getenv("SCANDEBUG")) fprintf(stderr, "lin %X start %X aligned %d odd %d und %d setup %d ports %d weak %d region %X-%X\n", lin, reading.start, reading.aligned, reading.odd, reading.undecodable, reading.setup, reading.ports, reading.weak, region, regionEnd);
  // A few bytes between reached code that do not end in a jump or return are
  // what the code jumps over.
  reading.skipped = AfterCode(image, map, region) && image.Contains(regionEnd) && map.Is(image, regionEnd, Start) &&
                    regionEnd - region <= SkippedGap && !(lastEnd == regionEnd && endsInTransfer);
  return reading;
}

}  // namespace analyzer
