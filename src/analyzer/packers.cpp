// Recognises the common executable packers by their signatures and the shape of their unpacking stubs.
#include "analyzer/packers.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace analyzer {
namespace {

using Bytes = std::span<const std::uint8_t>;

// `pattern` at `at`; 0x100 in the pattern matches any byte.
bool Matches(Bytes bytes, std::size_t at, std::initializer_list<int> pattern) {
  if (at > bytes.size() || bytes.size() - at < pattern.size()) return false;
  std::size_t i = at;
  for (const int want : pattern) {
    if (want != 0x100 && bytes[i] != want) return false;
    ++i;
  }
  return true;
}

bool Contains(Bytes bytes, std::string_view text) {
  return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

Bytes Window(Bytes bytes, std::int64_t from, std::int64_t count) {
  if (from < 0 || from >= static_cast<std::int64_t>(bytes.size())) return {};
  const auto start = static_cast<std::size_t>(from);
  return bytes.subspan(start, std::min(bytes.size() - start, static_cast<std::size_t>(count)));
}

constexpr int Any = 0x100;

}  // namespace

std::string DetectPacker(const ProgramImage& image) {
  const Bytes file = image.file;
  const std::uint32_t entryLin = image.cs * 16u + image.ip;
  const std::int64_t entry = image.Contains(entryLin) ? image.FileOffset(entryLin) : -1;
  const Bytes stub = Window(file, entry, 0x400);
  const Bytes start = Window(file, 0, 0x200);
  if (image.kind == ProgramKind::Exe) {
    // LZEXE writes "LZ09" or "LZ91" after the header's fixed fields; its stub
    // copies itself up with a backwards MOVSB.
    if (Matches(file, 0x1C, {'L', 'Z', '0', '9'}) || Matches(file, 0x1C, {'L', 'Z', '9', '1'}) ||
        Matches(stub, 0, {0x06, 0x0E, 0x1F, 0x8B, 0x0E, 0x0C, 0x00, 0x8B, 0xF1, 0x4E, 0x89, 0xF7, 0x8C, 0xDB}))
      return "LZEXE";
    if (Contains(Window(file, 0x1C, 0x40), "PKLITE") || Contains(Window(file, 0x1C, 0x40), "PKlite") ||
        Matches(stub, 0, {0xB8, Any, Any, 0xBA, Any, Any, 0x8C, 0xDB, 0x03, 0xD8, 0x3B, 0x1E, 0x02, 0x00}))
      return "PKLITE";
    // EXEPACK's stub starts by moving the packed image up and ends with this message.
    if (Contains(stub, "Packed file is corrupt") ||
        Matches(stub, 0, {0x8C, 0xC0, 0x05, 0x10, 0x00, 0x0E, 0x1F, 0xA3, 0x04, 0x00}) ||
        Matches(stub, 2, {0x8C, 0xC0, 0x05, 0x10, 0x00, 0x0E, 0x1F, 0xA3, 0x04, 0x00}))
      return "EXEPACK";
  } else {
    if (Contains(start, "PKLITE") || Contains(start, "PKlite") ||
        Matches(file, 0, {0xB8, Any, Any, 0xBA, Any, Any, 0x3B, 0xC4, 0x73}))
      return "PKLITE";
  }
  if (Contains(Window(file, 0, 0x80), "dlz") && (Contains(start, "diet") || Contains(start, "DIET") ||
                                                 Matches(stub, 0, {0xBF}) || Matches(stub, 0, {0xBE}) ||
                                                 image.kind == ProgramKind::Exe))
    return "DIET";
  if (Contains(Window(file, 0, 0x400), "UPX!")) return "UPX";
  return {};
}

}  // namespace analyzer
