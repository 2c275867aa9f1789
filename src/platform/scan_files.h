// relso-scan's files and standard streams: reading a program without waiting
// on a FIFO or a device, and replacing a file whole or not at all.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Closed standard streams are taken by /dev/null opened for reading only, so
// that no file relso-scan opens becomes its standard output, and writes to
// them fail as before; a write past the file-size limit fails instead of
// ending the process.
void PrepareScanProcess();

enum class ReadStatus { Ok, CannotOpen, IsDirectory, NotRegular, TooLarge, CannotRead };

// The first `count` bytes of a regular file (all of them when it is shorter),
// refusing one larger than `sizeMax`; a FIFO or a device is refused at once.
ReadStatus ReadRegularFile(const std::string& path, std::uintmax_t sizeMax, std::size_t count,
                           std::vector<std::uint8_t>& bytes);

// Writes `text` into a new file beside `path`, then renames it over `path`:
// `path` then holds either all of `text` or what it held before. The new file
// keeps the mode of the one it replaces. Empty on success, else the reason.
std::string ReplaceFile(const std::string& path, std::string_view text);

}  // namespace platform
