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

class Services {
 public:
  virtual ~Services() = default;

  // Writes the bytes to standard output at once, nothing held back.
  virtual void WriteConsole(std::string_view text) = 0;

  // Find first with attributes 27h, on the name as it stands: * and ? are
  // ordinary characters. Only a regular file matches (through a link).
  virtual int FindFirst(const std::string& name, std::int64_t& size) = 0;
  // Never blocks, whatever the name leads to.
  virtual int OpenRead(const std::string& name, FileHandle& handle) = 0;
  // Creates the file with the permission bits of the open file `model`, the
  // umask applying, or empties an existing regular file, and holds its lock
  // (as Lock) until it is closed. A file another process holds the lock of is
  // refused with code 5 and left as it was; so is anything else of that name
  // (a directory, FIFO, device), without blocking.
  virtual int Create(const std::string& name, FileHandle model, FileHandle& handle) = 0;
  // Removes any non-directory entry of that name (a link itself, never its
  // target), then creates the file as a new one, with the permission bits,
  // the extended attributes and ACL and, where the OS allows, the owner and
  // group of the open file `model`.
  virtual int CreateNew(const std::string& name, FileHandle model, FileHandle& handle) = 0;
  // An exclusive lock on the open file, held until the handle is closed; code
  // 5 at once when another process holds one.
  virtual int Lock(FileHandle handle) = 0;
  // True when the name itself (not a link to it) is the open file.
  virtual bool IsOpenFile(const std::string& name, FileHandle handle) = 0;
  // Moves exactly `count` bytes; moving fewer is a failure. `done` tells how
  // many arrived, also when it fails.
  virtual int Read(FileHandle handle, void* buffer, std::size_t count, std::size_t& done) = 0;
  // Moves up to `count` bytes; `got` is 0 only at the end of the file.
  virtual int ReadSome(FileHandle handle, void* buffer, std::size_t count, std::size_t& got) = 0;
  // Moves exactly `count` bytes; `done` tells how many were stored, also when it fails.
  virtual int Write(FileHandle handle, const void* buffer, std::size_t count, std::size_t& done) = 0;
  // What was written is on stable storage; the file stays open.
  virtual int Commit(FileHandle handle) = 0;
  // A file that was written is on stable storage before it is closed.
  virtual int Close(FileHandle handle) = 0;
  // Never replaces an existing `to`.
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  // The entries of the directory that holds `name` (its renames) are on stable
  // storage; a directory this process may not read cannot be flushed.
  virtual int FlushDirectory(const std::string& name) = 0;
  // Removes the entry (a link itself). Where the OS refuses to delete a
  // read-only file, its read-only bit is cleared on that very file first and
  // set again when the delete still fails; elsewhere no mode changes.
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
#ifdef _WIN32
// The same from the UTF-16 words Windows hands over; the words become UTF-8.
std::vector<std::string> Arguments(int argc, wchar_t** argv);
#endif

// True when a word that starts like a switch is a file name all the same: on
// POSIX an absolute path, "/" followed later by another "/".
bool IsPathWord(std::string_view word);

// Run once at the start: closed standard streams are opened on the null device,
// so no file the program opens takes their place, and neither a console that
// went away nor the file-size limit can kill the program.
void PrepareProcess();

}  // namespace platform
