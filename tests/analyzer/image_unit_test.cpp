// The program's layout read from its header, damaged headers included, and the packers recognised.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyzer/image.h"
#include "analyzer/packers.h"

namespace {

using analyzer::ProgramImage;
using analyzer::ProgramKind;

// Copies the characters of `text` one for one into bytes.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// An MZ header of `paragraphs` paragraphs with the given fields, then `image` bytes.
std::vector<std::uint8_t> Exe(int lastPage, int pages, int relocs, int paragraphs, int ip, int cs, int relocAt,
                              std::size_t total) {
  // Every byte not set below stays zero, so any header field the caller does not pass reads as 0.
  std::vector<std::uint8_t> file(total, 0);
  // Writes a little-endian 16-bit value only when both of its bytes lie inside the file, so a
  // small `total` leaves a header that is cut short instead of writing past the end.
  auto word = [&](std::size_t at, int value) {
    if (at + 1 < file.size()) {
      file[at] = static_cast<std::uint8_t>(value);
      file[at + 1] = static_cast<std::uint8_t>(value >> 8);
    }
  };
  // 'M' is written whatever `total` is, so `total` must be at least 1.
  file[0] = 'M';
  if (total > 1) file[1] = 'Z';
  // The MZ header fields: bytes in the last page at 2, page count at 4, relocation count at 6,
  // header size in paragraphs at 8, entry IP and CS at 20 and 22, relocation-table offset at 24.
  word(2, lastPage);
  word(4, pages);
  word(6, relocs);
  word(8, paragraphs);
  word(20, ip);
  word(22, cs);
  word(24, relocAt);
  return file;
}

TEST(ReadProgramImage, ReadsTheLayout) {
  struct Row {
    const char* name;
    std::vector<std::uint8_t> file;
    ProgramKind kind;
    std::int64_t imageStart, imageSize;
    std::size_t relocations;
    bool noted;
  };
  // One page with 0x100 bytes in its last page matches the 256-byte file, so the image runs from
  // 32 to 0x100, which is 0xE0 bytes.
  std::vector<std::uint8_t> withReloc = Exe(0x100, 1, 1, 2, 0, 0, 0x1C, 0x100);
  withReloc[0x1C] = 4;  // one relocation at image offset 4, segment 0
  // Small EXE: a 64-byte load size minus a 2-paragraph (32-byte) header leaves 32. Short file: a
  // last-page count of 0 counts the page as full, so four pages claim 2048 bytes, the image is cut
  // to 0x100 - 32 = 0xE0 and a note is set. Header of 0x1000 paragraphs: the start is held at 0x80
  // with size 0. 500 four-byte relocations from 0x1C: only (0x80 - 0x1C) / 4 = 25 fit.
  const std::vector<Row> rows = {
      {"COM", Bytes("\xB4\x4C\xCD\x21"), ProgramKind::Com, 0, 4, 0, false},
      {"small EXE", Exe(0x40, 1, 0, 2, 0, 0, 0x1C, 0x40), ProgramKind::Exe, 32, 32, 0, false},
      {"overlay past the last page", Exe(0x40, 1, 0, 2, 0, 0, 0x1C, 0x100), ProgramKind::Exe, 32, 32, 0, false},
      {"file shorter than its pages", Exe(0, 4, 0, 2, 0, 0, 0x1C, 0x100), ProgramKind::Exe, 32, 0xE0, 0, true},
      {"header past the end", Exe(0, 1, 0, 0x1000, 0, 0, 0x1C, 0x80), ProgramKind::Exe, 0x80, 0, 0, true},
      {"relocations past the end: those in the file", Exe(0, 1, 500, 2, 0, 0, 0x1C, 0x80), ProgramKind::Exe, 32, 0x60, 25, true},
      {"one relocation", withReloc, ProgramKind::Exe, 32, 0xE0, 1, false},
      {"cut inside the header", Bytes("MZ\x01"), ProgramKind::Exe, 0, 0, 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ProgramImage image = analyzer::ReadProgramImage(row.file);
    EXPECT_EQ(image.kind, row.kind);
    EXPECT_EQ(image.imageStart, row.imageStart);
    EXPECT_EQ(image.imageSize, row.imageSize);
    EXPECT_EQ(image.relocations.size(), row.relocations);
    // Checks only whether some note was set, and prints its text when that check fails.
    EXPECT_EQ(!image.note.empty(), row.noted) << image.note;
  }
}

TEST(DetectPacker, KnowsTheCommonPackersAndNothingElse) {
  std::vector<std::uint8_t> lzexe = Exe(0, 2, 0, 2, 0, 0, 0x1C, 0x400);
  // Puts the four marker characters at 0x1C, just past the fixed header fields.
  for (int i = 0; i < 4; ++i) lzexe[0x1C + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>("LZ91"[i]);
  std::vector<std::uint8_t> exepack = Exe(0, 2, 0, 2, 0, 0, 0x1C, 0x400);
  const std::string corrupt = "Packed file is corrupt";
  // 0x60 lies inside the image, past the 32-byte header.
  std::copy(corrupt.begin(), corrupt.end(), exepack.begin() + 0x60);
  std::vector<std::uint8_t> pklite = Bytes(std::string("\xB8\x00\x10\xBA\x00\x20\x3B\xC4\x73\x02", 10) + "PKLITE Copr.");
  std::vector<std::uint8_t> upx = Bytes(std::string(40, '\x90') + "UPX!" + std::string(40, '\x90'));
  // The same header as the two above, with no marker, so an empty name means that no packer was
  // recognised.
  std::vector<std::uint8_t> plain = Exe(0, 2, 0, 2, 0, 0, 0x1C, 0x400);
  const struct {
    const char* name;
    // Refers to the vectors above, so the table must not outlive them.
    const std::vector<std::uint8_t>& file;
    const char* packer;
  } rows[] = {{"LZEXE", lzexe, "LZEXE"}, {"EXEPACK", exepack, "EXEPACK"}, {"PKLITE COM", pklite, "PKLITE"},
              {"UPX", upx, "UPX"},       {"plain EXE", plain, ""}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(analyzer::DetectPacker(analyzer::ReadProgramImage(row.file)), row.packer);
  }
}

}  // namespace
