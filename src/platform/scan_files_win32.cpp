// relso-scan's files and standard streams (Windows): wide names, whole-file replacement.
#include "platform/scan_files.h"

#include "platform/utf16.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// windows.h makes ReplaceFile a macro; here it is the name of our own function.
#undef ReplaceFile

#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace platform {
namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (valid()) CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  bool Close() {
    const bool closed = CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE handle_;
};

// While it is marked so, the file goes when its last handle closes: when the
// process ends, also by Ctrl-C or a kill.
bool DeleteOnClose(HANDLE file, bool on) {
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = on ? TRUE : FALSE;
  return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition) != 0;
}

bool WriteAll(HANDLE file, std::string_view text) {
  while (!text.empty()) {
    DWORD put = 0;
    const auto count = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1u << 30));
    if (!WriteFile(file, text.data(), count, &put, nullptr)) return false;
    if (put == 0) {
      SetLastError(ERROR_DISK_FULL);
      return false;
    }
    text.remove_prefix(put);
  }
  return true;
}

// Why `path` could not be replaced, in the words the POSIX build uses where
// they fit.
std::string Reason(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return "No such file or directory";
    case ERROR_ACCESS_DENIED:
      return "Permission denied";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return "another program has the file open";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return "No space left on device";
    case ERROR_WRITE_PROTECT:
      return "the disk is write-protected";
    default:
      return "Windows error " + std::to_string(error);
  }
}

// Windows says only "access denied" when another program holds the file open
// without sharing it; opening it for deletion tells that case apart.
bool HeldOpen(const std::wstring& path) {
  const Handle probe(CreateFileW(path.c_str(), DELETE, ShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
  return !probe.valid() && GetLastError() == ERROR_SHARING_VIOLATION;
}

}  // namespace

std::vector<std::string> CommandWords(int argc, wchar_t** argv) {
  std::vector<std::string> words;
  for (int i = 0; i < argc; ++i) words.push_back(Utf8(argv[i]));
  return words;
}

void PrepareScanProcess() {
  // A missing stream stays missing: Windows gives no other file its number.
  for (FILE* stream : {stdout, stderr})
    if (_fileno(stream) >= 0) _setmode(_fileno(stream), _O_BINARY);
}

ReadStatus ReadRegularFile(const std::string& path, std::uintmax_t sizeMax, std::size_t count,
                           std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  // Backup semantics open a folder too, so that it is told apart from a file
  // that cannot be opened.
  const Handle file(CreateFileW(Wide(path).c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.valid()) return ReadStatus::CannotOpen;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(file.get(), &info)) {
    // A device (NUL, CON, a serial port) has no such information.
    return GetFileType(file.get()) == FILE_TYPE_DISK ? ReadStatus::CannotRead : ReadStatus::NotRegular;
  }
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return ReadStatus::IsDirectory;
  if (GetFileType(file.get()) != FILE_TYPE_DISK) return ReadStatus::NotRegular;
  const std::uintmax_t size = (std::uintmax_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
  if (size > sizeMax) return ReadStatus::TooLarge;
  bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(size, count)));
  std::size_t got = 0;
  while (got < bytes.size()) {
    DWORD done = 0;
    const auto want = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - got, 1u << 30));
    if (!ReadFile(file.get(), bytes.data() + got, want, &done, nullptr)) return ReadStatus::CannotRead;
    if (done == 0) break;  // the file shrank meanwhile
    got += done;
  }
  bytes.resize(got);
  return ReadStatus::Ok;
}

// The new file is marked for deletion until it is whole, so a run ended at
// any moment leaves none; MoveFileExW then puts it in place of `path`.
std::string ReplaceFile(const std::string& path, std::string_view text) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::wstring target = Wide(path);
  // Windows keeps a read-only file from being replaced; said before anything is written.
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
    return "the file is read-only";
  std::wstring temp;
  HANDLE created = INVALID_HANDLE_VALUE;
  for (unsigned attempt = 0; created == INVALID_HANDLE_VALUE; ++attempt) {
    temp = Wide(folder + "." + name + "." + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(attempt));
    created = CreateFileW(temp.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (created == INVALID_HANDLE_VALUE && (GetLastError() != ERROR_FILE_EXISTS || attempt == 99))
      return Reason(GetLastError());
  }
  Handle file(created);
  if (!DeleteOnClose(file.get(), true) || !WriteAll(file.get(), text) || !FlushFileBuffers(file.get()) ||
      !DeleteOnClose(file.get(), false))
    return Reason(GetLastError());  // the new file goes as its handle closes
  if (!file.Close() ||
      !MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD error = GetLastError();
    DeleteFileW(temp.c_str());
    return Reason(error == ERROR_ACCESS_DENIED && HeldOpen(target) ? ERROR_SHARING_VIOLATION : error);
  }
  return "";
}

}  // namespace platform
