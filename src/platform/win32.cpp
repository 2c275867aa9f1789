// The DOS services on Windows, through the native Win32 calls.
#include "platform/platform.h"
#include "platform/utf16.h"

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
#include <cwchar>
#include <initializer_list>
#include <set>
#include <string>

// The C runtime must hand over "*.EXE" as typed: a name is literal.
extern "C" int _dowildcard;
int _dowildcard = 0;

namespace platform {

// Names are UTF-8 inside the program and UTF-16 in every call, so no name ever
// meets the ANSI code page and its look-alikes (a for ā, ? for и).
std::wstring Wide(const std::string& text) {
  if (text.empty()) return {};
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

std::string Utf8(const wchar_t* wide) {
  const int length = static_cast<int>(wcslen(wide));
  if (length == 0) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, length, text.data(), size, nullptr, nullptr);
  return text;
}

namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::string DirectoryOf(const std::string& name) {
  auto slash = name.find_last_of("/\\");
  if (slash == std::string::npos) return name.size() >= 2 && name[1] == ':' ? name.substr(0, 2) : ".";
  if (slash == 0 || (slash == 2 && name[1] == ':')) return name.substr(0, slash + 1);
  return name.substr(0, slash);
}

bool IsDirectory(const std::string& name) {
  DWORD attributes = GetFileAttributesW(Wide(name).c_str());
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

// What the name leads to (`flags` FILE_FLAG_OPEN_REPARSE_POINT: the link itself).
bool Identity(const std::string& name, BY_HANDLE_FILE_INFORMATION& info, DWORD flags = 0) {
  HANDLE file = CreateFileW(Wide(name).c_str(), 0, ShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool known = GetFileInformationByHandle(file, &info) != 0;
  CloseHandle(file);
  return known;
}

bool SameIdentity(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

// One transfer is at most this many bytes, so the count fits a DWORD.
constexpr std::size_t MaxTransfer = 1u << 30;

DWORD TransferSize(std::size_t count) { return static_cast<DWORD>(std::min(count, MaxTransfer)); }

// The lock covers one byte far beyond any data: Windows locks are mandatory,
// and this one must keep nobody from reading or writing the file's bytes.
OVERLAPPED LockRange() {
  OVERLAPPED range{};
  range.Offset = 0xFFFFFFFEu;
  range.OffsetHigh = 0x7FFFFFFFu;
  return range;
}

bool SetAttributesOf(HANDLE file, DWORD attributes) {
  FILE_BASIC_INFO basic{};  // times of 0 stay as they are
  basic.FileAttributes = attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL;
  return SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic) != 0;
}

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

  // No file name can hold * or ?, so such a name names nothing. Otherwise the
  // name is asked for as it stands, through a link to what it leads to;
  // directories and devices never match.
  int FindFirst(const std::string& name, std::int64_t& size) override {
    if (name.find_first_of("*?") != std::string::npos) return DosFileNotFound;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!Identity(name, info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return DosFileNotFound;
    size = static_cast<std::int64_t>((std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow);
    return DosOk;
  }

  int OpenRead(const std::string& name, FileHandle& handle) override {
    return Open(name, GENERIC_READ, ShareAll, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, handle);
  }

  // A created destination is an ordinary file, as DOS creates it; a device or
  // a pipe of that name is refused. No other run can have it open for writing
  // (it shares no write access), and its lock tells other runs it is taken.
  int Create(const std::string& name, FileHandle, FileHandle& handle) override {
    int result =
        Open(name, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, handle);
    if (result != DosOk) return result;
    if (GetFileType(Native(handle)) != FILE_TYPE_DISK) {
      CloseHandle(Native(handle));
      return DosAccessDenied;
    }
    if (const int locked = Lock(handle); locked != DosOk) {
      CloseHandle(Native(handle));
      return locked;
    }
    written_.insert(handle);
    return DosOk;
  }

  // The new file takes the model's read-only, hidden and system attributes.
  int CreateNew(const std::string& name, FileHandle model, FileHandle& handle) override {
    BY_HANDLE_FILE_INFORMATION source{};
    const DWORD kept = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    const DWORD attributes = GetFileInformationByHandle(Native(model), &source) ? source.dwFileAttributes & kept : 0;
    const DWORD existing = GetFileAttributesW(Wide(name).c_str());
    if (existing != INVALID_FILE_ATTRIBUTES && (existing & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      if (int result = Delete(name); result != DosOk) return result;
    }
    int result = Open(name, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE, CREATE_NEW,
                      attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL, handle);
    if (result == DosOk) written_.insert(handle);
    return result;
  }

  int Lock(FileHandle handle) override {
    OVERLAPPED range = LockRange();
    if (LockFileEx(Native(handle), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &range)) return DosOk;
    // A file system that keeps no locks: the check of the name before the
    // rename still keeps two runs apart.
    const DWORD error = GetLastError();
    if (error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION) return DosOk;
    return DosCode(error, {});
  }

  bool IsOpenFile(const std::string& name, FileHandle handle) override {
    BY_HANDLE_FILE_INFORMATION named{}, held{};
    return Identity(name, named, FILE_FLAG_OPEN_REPARSE_POINT) && GetFileInformationByHandle(Native(handle), &held) &&
           SameIdentity(named, held);
  }

  int Read(FileHandle handle, void* buffer, std::size_t count, std::size_t& done) override {
    auto* bytes = static_cast<char*>(buffer);
    done = 0;
    while (count > 0) {
      DWORD got = 0;
      if (!ReadFile(Native(handle), bytes, TransferSize(count), &got, nullptr) && !AtEnd()) return LastDosCode();
      if (got == 0) return DosReadFault;
      bytes += got;
      done += got;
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

  int Write(FileHandle handle, const void* buffer, std::size_t count, std::size_t& done) override {
    const auto* bytes = static_cast<const char*>(buffer);
    done = 0;
    while (count > 0) {
      DWORD put = 0;
      if (!WriteFile(Native(handle), bytes, TransferSize(count), &put, nullptr)) return LastDosCode();
      if (put == 0) return DosDiskFull;
      bytes += put;
      done += put;
      count -= put;
    }
    return DosOk;
  }

  int Commit(FileHandle handle) override {
    // A device such as NUL has nothing to keep and cannot be flushed.
    if (GetFileType(Native(handle)) == FILE_TYPE_DISK && !FlushFileBuffers(Native(handle))) return LastDosCode();
    return DosOk;
  }

  int Close(FileHandle handle) override {
    int result = DosOk;
    if (written_.erase(handle) != 0) result = Commit(handle);
    if (!CloseHandle(Native(handle)) && result == DosOk) result = LastDosCode();
    return result;
  }

  // MoveFileEx without MOVEFILE_REPLACE_EXISTING: never over an existing name,
  // and never a copy to another drive (code 17, as DOS); written through, so
  // that the new name is on the disk when the call returns.
  int Rename(const std::string& from, const std::string& to) override {
    return MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_WRITE_THROUGH) ? DosOk
                                                                                      : LastDosCode({&from, &to});
  }

  // Every rename is written through already; only the directory must be there.
  int FlushDirectory(const std::string& name) override {
    return IsDirectory(DirectoryOf(name)) ? DosOk : DosPathNotFound;
  }

  // Windows refuses to delete a read-only file. Its read-only bit is then
  // cleared on that very file (never through a link) and set again after the
  // delete: the file lives on under any other name it has, or the delete failed.
  int Delete(const std::string& name) override {
    const std::wstring wide = Wide(name);
    if (DeleteFileW(wide.c_str())) return DosOk;
    const DWORD error = GetLastError();
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (error != ERROR_ACCESS_DENIED || attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & FILE_ATTRIBUTE_READONLY) == 0 ||
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0)
      return DosCode(error, {&name});
    HANDLE file = CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES | DELETE, ShareAll, nullptr,
                              OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) return DosCode(error, {&name});
    int result = DosCode(error, {&name});
    if (SetAttributesOf(file, attributes & ~DWORD{FILE_ATTRIBUTE_READONLY})) {
      FILE_DISPOSITION_INFO disposition{};
      disposition.DeleteFile = TRUE;
      result = SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition)
                   ? DosOk
                   : LastDosCode({&name});
      SetAttributesOf(file, attributes);
    }
    CloseHandle(file);
    return result;
  }

  std::int64_t FreeSpace() override {
    ULARGE_INTEGER available{};
    if (!GetDiskFreeSpaceExW(L".", &available, nullptr, nullptr)) return -1;
    return static_cast<std::int64_t>(available.QuadPart);
  }

  // One file has one volume serial number and file index, whatever its names
  // (letter case, .\ or a hard link).
  bool SameFile(const std::string& first, const std::string& second) override {
    BY_HANDLE_FILE_INFORMATION a{}, b{};
    return Identity(first, a) && Identity(second, b) && SameIdentity(a, b);
  }

 private:
  // The handles of files this program writes, to be flushed before they close.
  std::set<FileHandle> written_;

  static int Open(const std::string& name, DWORD access, DWORD share, DWORD disposition, DWORD attributes,
                  FileHandle& handle) {
    HANDLE file = CreateFileW(Wide(name).c_str(), access, share, nullptr, disposition, attributes, nullptr);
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

std::vector<std::string> Arguments(int argc, wchar_t** argv) {
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i)
    if (argv[i][0] != L'\0') words.push_back(Utf8(argv[i]));
  return words;
}

// Switches keep their DOS form on Windows: every word that starts with / is one.
bool IsPathWord(std::string_view) { return false; }

// Windows numbers no file handle 0, 1 or 2, and output to a console that went
// away fails without ending the program: nothing to prepare.
void PrepareProcess() {}

}  // namespace platform
