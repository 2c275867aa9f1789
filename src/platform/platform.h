// The DOS services the converter is written against, provided by the host OS.
//
// Every service reports failure as DOS does: a non-zero DOS error code (the
// "carry"), 0 for success. The layer never prints and never ends the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using FileHandle = int;

inline constexpr int DosOk = 0;
inline constexpr int DosFileNotFound = 2;
inline constexpr int DosPathNotFound = 3;
inline constexpr int DosTooManyOpenFiles = 4;
inline constexpr int DosAccessDenied = 5;
inline constexpr int DosNotSameDevice = 17;
inline constexpr int DosReadFault = 30;
inline constexpr int DosGeneralFailure = 31;
inline constexpr int DosDiskFull = 39;

inline constexpr unsigned AttrReadOnly = 0x01;

class Services {
 public:
  virtual ~Services() = default;

  // Writes the bytes to standard output at once, nothing held back.
  virtual void WriteConsole(std::string_view text) = 0;

  // Find first with attributes 27h: an ordinary, read-only, hidden or system
  // file matches, a directory never does; * and ? match in the last component.
  virtual int FindFirst(const std::string& name, std::int64_t& size) = 0;
  virtual int OpenRead(const std::string& name, FileHandle& handle) = 0;
  // Creates the file, or empties an existing one.
  virtual int Create(const std::string& name, FileHandle& handle) = 0;
  // Removes any non-directory entry of that name (a link itself, never its
  // target), then creates the file as a new one.
  virtual int CreateNew(const std::string& name, FileHandle& handle) = 0;
  // Moves exactly `count` bytes; moving fewer is a failure.
  virtual int Read(FileHandle handle, void* buffer, std::size_t count) = 0;
  // Moves up to `count` bytes; `got` is 0 only at the end of the file.
  virtual int ReadSome(FileHandle handle, void* buffer, std::size_t count, std::size_t& got) = 0;
  virtual int Write(FileHandle handle, const void* buffer, std::size_t count) = 0;
  // A file that was written is on stable storage before it is closed.
  virtual int Close(FileHandle handle) = 0;
  // Never replaces an existing `to`.
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  virtual int GetAttributes(const std::string& name, unsigned& attributes) = 0;
  virtual int SetAttributes(const std::string& name, unsigned attributes) = 0;
  virtual int Delete(const std::string& name) = 0;
  // Free bytes of the current drive, -1 when they cannot be had.
  virtual std::int64_t FreeSpace() = 0;
  // True when both names exist and denote one file.
  virtual bool SameFile(const std::string& first, const std::string& second) = 0;
};

// The services in use: the host's own unless a test has put others in place.
Services& Os();
Services& NativeOs();
void UseOs(Services* services);

// The words of the command line: argv after the program name, empty ones skipped.
std::vector<std::string> Arguments(int argc, char** argv);

}  // namespace platform
