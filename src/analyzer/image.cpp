// The layout of a DOS program: a .COM image or an MZ executable's header, relocations, load image and overlay.
#include "analyzer/image.h"

#include <algorithm>

namespace analyzer {
namespace {

std::uint16_t FileWord(std::span<const std::uint8_t> file, std::size_t at) {
  return at + 1 < file.size() ? static_cast<std::uint16_t>(file[at] | file[at + 1] << 8) : 0;
}

void ReadExe(ProgramImage& image) {
  const auto file = image.file;
  const auto size = static_cast<std::int64_t>(file.size());
  if (size < 28) image.note = "the MZ header is cut short";
  const std::int64_t lastPage = FileWord(file, 2);
  const std::int64_t pages = FileWord(file, 4);
  const std::int64_t relocCount = FileWord(file, 6);
  image.headerSize = std::min<std::int64_t>(FileWord(file, 8) * std::int64_t{16}, size);
  image.ss = FileWord(file, 14);
  image.sp = FileWord(file, 16);
  image.ip = FileWord(file, 20);
  image.cs = FileWord(file, 22);
  // The loader's end of the image: whole 512-byte pages, the last one partly used.
  std::int64_t end = lastPage != 0 && lastPage < 512 && pages != 0 ? (pages - 1) * 512 + lastPage : pages * 512;
  if (end > size) {
    if (image.note.empty()) image.note = "the file is shorter than its header says";
    end = size;
  }
  if (end < image.headerSize) end = image.headerSize;
  image.imageStart = image.headerSize;
  image.imageSize = end - image.headerSize;
  image.base = 0;
  image.relocStart = std::min<std::int64_t>(FileWord(file, 24), size);
  image.relocEnd = std::min<std::int64_t>(image.relocStart + relocCount * 4, size);
  if (image.relocStart + relocCount * 4 > size && image.note.empty()) image.note = "the relocation table runs past the file";
  for (std::int64_t at = image.relocStart; at + 4 <= image.relocEnd; at += 4) {
    const auto entry = static_cast<std::size_t>(at);
    const std::uint32_t lin = FileWord(file, entry + 2) * 16u + FileWord(file, entry);
    if (image.Contains(lin, 2)) image.relocations.push_back(lin);
  }
  std::sort(image.relocations.begin(), image.relocations.end());
}

}  // namespace

bool HasExeSignature(std::span<const std::uint8_t> file) {
  return file.size() >= 2 && ((file[0] == 'M' && file[1] == 'Z') || (file[0] == 'Z' && file[1] == 'M'));
}

bool ProgramImage::Relocated(std::uint32_t lin) const {
  return std::binary_search(relocations.begin(), relocations.end(), lin);
}

ProgramImage ReadProgramImage(std::span<const std::uint8_t> file) {
  ProgramImage image;
  image.file = file;
  if (HasExeSignature(file)) {
    image.kind = ProgramKind::Exe;
    ReadExe(image);
    return image;
  }
  image.kind = ProgramKind::Com;
  image.base = 0x100;
  // A COM program is one segment after its PSP: DOS loads no more than 65,280
  // bytes of it, and what lies past them is never code of the program.
  image.imageSize = std::min<std::int64_t>(static_cast<std::int64_t>(file.size()), ComMax);
  if (static_cast<std::int64_t>(file.size()) > ComMax) image.note = "too large for a COM program";
  image.ip = 0x100;
  image.sp = 0xFFFE;
  return image;
}

}  // namespace analyzer
