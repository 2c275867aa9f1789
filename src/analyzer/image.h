// The layout of a DOS program: a .COM image or an MZ executable's header, relocations, load image and overlay.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace analyzer {

enum class ProgramKind { Com, Exe };

// DOS loads no more than this of a COM program: one segment after its PSP.
inline constexpr std::int64_t ComMax = 0xFF00;
// Nothing past the first 640 KB of an image is ever in memory to run.
inline constexpr std::uint32_t ConventionalMemory = 0xA0000;

// Addresses in the load image are linear: segment * 16 + offset, with the
// program's segments counted from its load segment (an EXE's image starts at
// 0000:0000; a COM image at 0000:0100, its PSP at 0000:0000).
struct ProgramImage {
  ProgramKind kind = ProgramKind::Com;
  std::span<const std::uint8_t> file;
  std::int64_t imageStart = 0;  // file offset of the load image's first byte
  std::int64_t imageSize = 0;   // bytes of the load image in the file
  std::uint32_t base = 0;       // linear address of the load image's first byte
  std::int64_t headerSize = 0;  // EXE: bytes of the header, relocation table included
  std::int64_t relocStart = 0;  // EXE: file offsets of the relocation table
  std::int64_t relocEnd = 0;
  std::uint16_t cs = 0, ip = 0, ss = 0, sp = 0;  // the registers at the entry point
  std::vector<std::uint32_t> relocations;         // linear addresses of the relocated words, sorted
  std::string note;                               // what is wrong with the header, if anything

  std::int64_t OverlayStart() const { return imageStart + imageSize; }
  bool Contains(std::uint32_t lin, std::uint32_t count = 1) const {
    return lin >= base && static_cast<std::int64_t>(lin - base) + count <= imageSize;
  }
  std::uint8_t Byte(std::uint32_t lin) const { return file[static_cast<std::size_t>(imageStart + (lin - base))]; }
  std::uint16_t Word(std::uint32_t lin) const {
    return static_cast<std::uint16_t>(Byte(lin) | Byte(lin + 1) << 8);
  }
  // The image's bytes from `lin` to its end.
  std::span<const std::uint8_t> From(std::uint32_t lin) const {
    return file.subspan(static_cast<std::size_t>(imageStart + (lin - base)),
                        static_cast<std::size_t>(imageSize - (lin - base)));
  }
  std::int64_t FileOffset(std::uint32_t lin) const { return imageStart + (lin - base); }
  bool InImage(std::int64_t offset) const { return offset >= imageStart && offset < OverlayStart(); }
  std::uint32_t Linear(std::int64_t offset) const { return base + static_cast<std::uint32_t>(offset - imageStart); }
  // True when the loader adds the load segment to the word at `lin`.
  bool Relocated(std::uint32_t lin) const;
};

// Reads the layout; never fails: a damaged header is read as far as it goes and noted.
ProgramImage ReadProgramImage(std::span<const std::uint8_t> file);

// True for bytes that start an MZ executable (MZ or ZM).
bool HasExeSignature(std::span<const std::uint8_t> file);

}  // namespace analyzer
