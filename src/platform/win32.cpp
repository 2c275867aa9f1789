// The DOS services on Windows, through the native Win32 calls.
#include "platform/platform.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// windows.h makes WriteConsole a macro; here it is the name of our own service.
#undef WriteConsole

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>

// The C runtime must hand over "*.EXE" as typed: the search itself matches it.
extern "C" int _dowildcard;
int _dowildcard = 0;

namespace platform {
namespace {

constexpr DWORD DosAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                FILE_ATTRIBUTE_ARCHIVE;

std::string DirectoryOf(const std::string& name) {
  auto slash = name.find_last_of("/\\");
  if (slash == std::string::npos) return name.size() >= 2 && name[1] == ':' ? name.substr(0, 2) : ".";
  if (slash == 0 || (slash == 2 && name[1] == ':')) return name.substr(0, slash + 1);
  return name.substr(0, slash);
}

bool IsDirectory(const std::string& name) {
  DWORD attributes = GetFileAttributesA(name.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The DOS code for a Windows error. Windows kept the DOS numbers, so a code
// DOS knows (1 to 88) passes unchanged unless it is listed here:
//
//   Windows error                                       DOS code
//   ERROR_SHARING_VIOLATION 32, ERROR_LOCK_VIOLATION 33  5 (the file is in use)
//   ERROR_FILE_EXISTS 80, ERROR_ALREADY_EXISTS 183       5 (as DOS rename gives)
//   ERROR_DIR_NOT_EMPTY 145, ERROR_CANT_ACCESS_FILE 1920 5
//   ERROR_HANDLE_DISK_FULL 39, ERROR_DISK_FULL 112       39
//   ERROR_INVALID_NAME 123, ERROR_BAD_PATHNAME 161       2 when the directory parts of
//                                                        the names exist, else 3 (a
//                                                        name with * or ? names no file)
//   ERROR_FILENAME_EXCED_RANGE 206, ERROR_DIRECTORY 267,
//   ERROR_BAD_NETPATH 53, ERROR_BAD_NET_NAME 67,
//   ERROR_CANT_RESOLVE_FILENAME 1921 (a loop of links)   3
//   ERROR_OUTOFMEMORY 14 (a reserved number in DOS)      8
//   anything else above 88                               31 (general failure)
//
// So 2, 3, 4 (too many open files), 5, 17 (not the same device), 30 and 31
// keep their numbers.
int DosCode(DWORD error, std::initializer_list<const std::string*> names) {
  switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
    case ERROR_DIR_NOT_EMPTY:
    case ERROR_CANT_ACCESS_FILE:
      return DosAccessDenied;
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL:
      return DosDiskFull;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
      for (const std::string* name : names)
        if (!IsDirectory(DirectoryOf(*name))) return DosPathNotFound;
      return DosFileNotFound;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_CANT_RESOLVE_FILENAME:
      return DosPathNotFound;
    case ERROR_OUTOFMEMORY:
      return 8;
    default:
      return error >= 1 && error <= 88 ? static_cast<int>(error) : DosGeneralFailure;
  }
}

int LastDosCode(std::initializer_list<const std::string*> names = {}) { return DosCode(GetLastError(), names); }

HANDLE Native(FileHandle handle) { return LongToHandle(handle); }

// A failed read that only means the end: a pipe whose writer has gone.
bool AtEnd() {
  DWORD error = GetLastError();
  return error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF;
}

bool Identity(const std::string& name, BY_HANDLE_FILE_INFORMATION& info) {
  HANDLE file = CreateFileA(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool known = GetFileInformationByHandle(file, &info) != 0;
  CloseHandle(file);
  return known;
}

// Size of what a link found by the search leads to; false for a directory or a dead link.
bool TargetIsFile(const std::string& name, std::int64_t& size) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!Identity(name, info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
  size = static_cast<std::int64_t>((std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow);
  return true;
}

// One transfer is at most this many bytes, so the count fits a DWORD.
constexpr std::size_t MaxTransfer = 1u << 30;

DWORD TransferSize(std::size_t count) { return static_cast<DWORD>(std::min(count, MaxTransfer)); }

class Win32Services final : public Services {
 public:
  void WriteConsole(std::string_view text) override {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    while (!text.empty()) {
      DWORD written = 0;
      if (!WriteFile(out, text.data(), TransferSize(text.size()), &written, nullptr) || written == 0) return;
      text.remove_prefix(written);
    }
  }

  // Attributes 27h: every entry but directories (and the volume label, which
  // Windows never lists) matches; the first match in the directory's order wins.
  int FindFirst(const std::string& name, std::int64_t& size) override {
    WIN32_FIND_DATAA entry{};
    HANDLE search = FindFirstFileA(name.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return LastDosCode({&name});
    int result = DosFileNotFound;
    do {
      if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
      if (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        // A link: the size and kind are those of what it leads to.
        std::string found = entry.cFileName;
        if (name.find_last_of("/\\:") != std::string::npos)
          found = name.substr(0, name.find_last_of("/\\:") + 1) + found;
        if (!TargetIsFile(found, size)) continue;
      } else {
        size = static_cast<std::int64_t>((std::uint64_t{entry.nFileSizeHigh} << 32) | entry.nFileSizeLow);
      }
      result = DosOk;
      break;
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return result;
  }

  int OpenRead(const std::string& name, FileHandle& handle) override {
    return Open(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING, handle);
  }

  int Create(const std::string& name, FileHandle& handle) override {
    int result = Open(name, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, CREATE_ALWAYS, handle);
    if (result == DosOk) written_.insert(handle);
    return result;
  }

  int CreateNew(const std::string& name, FileHandle& handle) override {
    DWORD attributes = GetFileAttributesA(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      // A read-only leftover goes too, as it would on a POSIX system.
      if ((attributes & FILE_ATTRIBUTE_READONLY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        SetFileAttributesA(name.c_str(), attributes & ~DWORD{FILE_ATTRIBUTE_READONLY});
      if (!DeleteFileA(name.c_str())) return LastDosCode({&name});
    }
    int result = Open(name, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, CREATE_NEW, handle);
    if (result == DosOk) written_.insert(handle);
    return result;
  }

  int Read(FileHandle handle, void* buffer, std::size_t count) override {
    auto* bytes = static_cast<char*>(buffer);
    while (count > 0) {
      DWORD got = 0;
      if (!ReadFile(Native(handle), bytes, TransferSize(count), &got, nullptr) && !AtEnd()) return LastDosCode();
      if (got == 0) return DosReadFault;
      bytes += got;
      count -= got;
    }
    return DosOk;
  }

  int ReadSome(FileHandle handle, void* buffer, std::size_t count, std::size_t& got) override {
    DWORD moved = 0;
    got = 0;
    if (!ReadFile(Native(handle), buffer, TransferSize(count), &moved, nullptr)) return AtEnd() ? DosOk : LastDosCode();
    got = moved;
    return DosOk;
  }

  int Write(FileHandle handle, const void* buffer, std::size_t count) override {
    const auto* bytes = static_cast<const char*>(buffer);
    while (count > 0) {
      DWORD put = 0;
      if (!WriteFile(Native(handle), bytes, TransferSize(count), &put, nullptr)) return LastDosCode();
      if (put == 0) return DosDiskFull;
      bytes += put;
      count -= put;
    }
    return DosOk;
  }

  int Close(FileHandle handle) override {
    int result = DosOk;
    // A device such as NUL has nothing to keep and cannot be flushed.
    if (written_.erase(handle) != 0 && GetFileType(Native(handle)) == FILE_TYPE_DISK &&
        !FlushFileBuffers(Native(handle)))
      result = LastDosCode();
    if (!CloseHandle(Native(handle)) && result == DosOk) result = LastDosCode();
    return result;
  }

  // MoveFileEx without flags: never over an existing name, and never a copy to
  // another drive (code 17, as DOS), which would leave an unflushed file behind.
  int Rename(const std::string& from, const std::string& to) override {
    return MoveFileExA(from.c_str(), to.c_str(), 0) ? DosOk : LastDosCode({&from, &to});
  }

  // FILE_ATTRIBUTE_READONLY, HIDDEN, SYSTEM, DIRECTORY and ARCHIVE are the DOS bits.
  int GetAttributes(const std::string& name, unsigned& attributes) override {
    DWORD found = GetFileAttributesA(name.c_str());
    if (found == INVALID_FILE_ATTRIBUTES) return LastDosCode({&name});
    attributes = found & (DosAttributes | FILE_ATTRIBUTE_DIRECTORY);
    return DosOk;
  }

  // Sets the DOS bits and keeps the attributes only Windows knows.
  int SetAttributes(const std::string& name, unsigned attributes) override {
    DWORD found = GetFileAttributesA(name.c_str());
    if (found == INVALID_FILE_ATTRIBUTES) return LastDosCode({&name});
    DWORD wanted = (found & ~DosAttributes & ~DWORD{FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_NORMAL}) |
                   (attributes & DosAttributes);
    if (wanted == 0) wanted = FILE_ATTRIBUTE_NORMAL;
    return SetFileAttributesA(name.c_str(), wanted) ? DosOk : LastDosCode({&name});
  }

  int Delete(const std::string& name) override {
    return DeleteFileA(name.c_str()) ? DosOk : LastDosCode({&name});
  }

  std::int64_t FreeSpace() override {
    ULARGE_INTEGER available{};
    if (!GetDiskFreeSpaceExA(".", &available, nullptr, nullptr)) return -1;
    return static_cast<std::int64_t>(available.QuadPart);
  }

  // One file has one volume serial number and file index, whatever its names
  // (letter case, .\ or a hard link).
  bool SameFile(const std::string& first, const std::string& second) override {
    BY_HANDLE_FILE_INFORMATION a{}, b{};
    return Identity(first, a) && Identity(second, b) && a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
  }

 private:
  // The handles of files this program writes, to be flushed before they close.
  std::set<FileHandle> written_;

  static int Open(const std::string& name, DWORD access, DWORD share, DWORD disposition, FileHandle& handle) {
    HANDLE file = CreateFileA(name.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return LastDosCode({&name});
    handle = HandleToLong(file);  // kernel handles fit in 32 bits, even in 64-bit processes
    return DosOk;
  }
};

}  // namespace

Services& NativeOs() {
  static Win32Services native;
  return native;
}

}  // namespace platform
