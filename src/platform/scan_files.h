// relso-scan's files and standard streams: reading a program without waiting
// on a FIFO or a device, and replacing a file whole or not at all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A name as the program holds it, UTF-8, as a path: on Windows a path made
// straight from a std::string does not read it as UTF-8.
inline std::filesystem::path PathOf(const std::string& name) {
  return std::filesystem::path(std::u8string_view(reinterpret_cast<const char8_t*>(name.data()), name.size()));
}

#ifdef _WIN32
// The command line as Windows hands it over, in UTF-16, made UTF-8; the
// program's name first, every word kept.
std::vector<std::string> CommandWords(int argc, wchar_t** argv);
#endif

// On POSIX, closed standard streams are taken by /dev/null opened for reading
// only, so that no file relso-scan opens becomes its standard output, and
// writes to them fail as before; a write past the file-size limit fails instead
// of ending the process. On Windows, standard output and error are binary, so
// the report's bytes are the same as on POSIX.
void PrepareScanProcess();

enum class ReadStatus { Ok, CannotOpen, IsDirectory, NotRegular, TooLarge, CannotRead };

// The first `count` bytes of a regular file (all of them when it is shorter),
// refusing one larger than `sizeMax`; a FIFO or a device is refused at once.
ReadStatus ReadRegularFile(const std::string& path, std::uintmax_t sizeMax, std::size_t count,
                           std::vector<std::uint8_t>& bytes);

// Writes `text` into a new file beside `path`, then renames it over `path`:
// `path` then holds either all of `text` or what it held before, and no other
// file is left, also when the run is ended meanwhile (on Windows; POSIX may
// leave the new file). On POSIX the new file keeps the mode of the one it
// replaces; Windows refuses to replace a read-only file or one another program
// holds open. Empty on success, else the reason.
std::string ReplaceFile(const std::string& path, std::string_view text);

}  // namespace platform
