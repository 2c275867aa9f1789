// The DOS services on POSIX systems (Linux, the BSDs, macOS).
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <initializer_list>

#include "platform/platform.h"

namespace platform {
namespace {

std::string DirectoryOf(const std::string& name) {
  auto slash = name.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return name.substr(0, slash);
}

bool IsDirectory(const std::string& name) {
  struct stat info {};
  return stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The DOS code for an errno; a missing file is told from a missing directory
// by looking at the directory parts of the names involved.
int DosCode(int error, std::initializer_list<const std::string*> names) {
  switch (error) {
    case ENOENT:
      for (const std::string* name : names)
        if (!IsDirectory(DirectoryOf(*name))) return DosPathNotFound;
      return DosFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return DosPathNotFound;
    case EMFILE:
    case ENFILE:
      return DosTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EEXIST:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
      return DosAccessDenied;
    case EXDEV:
      return DosNotSameDevice;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return DosDiskFull;
    default:
      return DosGeneralFailure;
  }
}

bool IsRegularFile(const std::string& name, std::int64_t& size) {
  struct stat info {};
  if (stat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  size = static_cast<std::int64_t>(info.st_size);
  return true;
}

// Regular files of the directory whose names match the pattern, in byte order.
std::vector<std::string> Matches(const std::string& directory, const std::string& pattern, bool prefix) {
  std::vector<std::string> found;
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr) return found;
  while (dirent* entry = readdir(dir)) {
    if (fnmatch(pattern.c_str(), entry->d_name, 0) == 0)
      found.push_back(prefix ? directory + "/" + entry->d_name : std::string(entry->d_name));
  }
  closedir(dir);
  std::sort(found.begin(), found.end());
  return found;
}

int RenameNoReplace(const std::string& from, const std::string& to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
#endif
  // A hard link cannot replace an existing name either.
  if (link(from.c_str(), to.c_str()) == 0) {
    if (unlink(from.c_str()) == 0) return 0;
    int error = errno;
    unlink(to.c_str());
    return error;
  }
  if (errno != EPERM && errno != ENOTSUP && errno != EMLINK) return errno;
  // A file system without hard links: look first, then move.
  struct stat info {};
  if (lstat(to.c_str(), &info) == 0) return EEXIST;
  return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

class PosixServices final : public Services {
 public:
  void WriteConsole(std::string_view text) override {
    while (!text.empty()) {
      ssize_t written = write(STDOUT_FILENO, text.data(), text.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return;
      text.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  int FindFirst(const std::string& name, std::int64_t& size) override {
    auto slash = name.rfind('/');
    std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
    if (last.find_first_of("*?") == std::string::npos)
      return IsRegularFile(name, size) ? DosOk : DosFileNotFound;
    bool inCurrent = slash == std::string::npos;
    for (const std::string& candidate : Matches(DirectoryOf(name), last, !inCurrent))
      if (IsRegularFile(candidate, size)) return DosOk;
    return DosFileNotFound;
  }

  int OpenRead(const std::string& name, FileHandle& handle) override {
    handle = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) return DosCode(errno, {&name});
    readOnly_.push_back(handle);
    return DosOk;
  }

  int Create(const std::string& name, FileHandle& handle) override {
    handle = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    return handle < 0 ? DosCode(errno, {&name}) : DosOk;
  }

  int CreateNew(const std::string& name, FileHandle& handle) override {
    struct stat info {};
    if (lstat(name.c_str(), &info) == 0 && !S_ISDIR(info.st_mode) && unlink(name.c_str()) != 0)
      return DosCode(errno, {&name});
    handle = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    return handle < 0 ? DosCode(errno, {&name}) : DosOk;
  }

  int Read(FileHandle handle, void* buffer, std::size_t count) override {
    auto* bytes = static_cast<char*>(buffer);
    while (count > 0) {
      ssize_t got = read(handle, bytes, count);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return DosCode(errno, {});
      if (got == 0) return DosReadFault;
      bytes += got;
      count -= static_cast<std::size_t>(got);
    }
    return DosOk;
  }

  int ReadSome(FileHandle handle, void* buffer, std::size_t count, std::size_t& got) override {
    ssize_t result = 0;
    do result = read(handle, buffer, count);
    while (result < 0 && errno == EINTR);
    got = result > 0 ? static_cast<std::size_t>(result) : 0;
    return result < 0 ? DosCode(errno, {}) : DosOk;
  }

  int Write(FileHandle handle, const void* buffer, std::size_t count) override {
    const auto* bytes = static_cast<const char*>(buffer);
    while (count > 0) {
      ssize_t put = write(handle, bytes, count);
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) return DosCode(errno, {});
      if (put == 0) return DosDiskFull;
      bytes += put;
      count -= static_cast<std::size_t>(put);
    }
    return DosOk;
  }

  int Close(FileHandle handle) override {
    // Every handle but those opened only for reading is synced; the layer
    // remembers which they are rather than asking the kernel at each close.
    auto reading = std::find(readOnly_.begin(), readOnly_.end(), handle);
    const bool written = reading == readOnly_.end();
    if (!written) readOnly_.erase(reading);
    // A device that cannot be synced (EINVAL) has nothing to keep.
    if (written && fsync(handle) != 0 && errno != EINVAL) {
      int error = errno;
      close(handle);
      return DosCode(error, {});
    }
    // Don't retry close on EINTR: the descriptor is gone either way.
    if (close(handle) != 0 && errno != EINTR) return DosCode(errno, {});
    return DosOk;
  }

  int Rename(const std::string& from, const std::string& to) override {
    int error = RenameNoReplace(from, to);
    return error == 0 ? DosOk : DosCode(error, {&from, &to});
  }

  int GetAttributes(const std::string& name, unsigned& attributes) override {
    struct stat info {};
    if (lstat(name.c_str(), &info) != 0) return DosCode(errno, {&name});
    attributes = 0;
    if (S_ISDIR(info.st_mode)) attributes |= 0x10;
    if (!S_ISLNK(info.st_mode) && (info.st_mode & S_IWUSR) == 0) attributes |= AttrReadOnly;
    return DosOk;
  }

  int SetAttributes(const std::string& name, unsigned attributes) override {
    struct stat info {};
    if (lstat(name.c_str(), &info) != 0) return DosCode(errno, {&name});
    if (S_ISLNK(info.st_mode)) return DosOk;
    mode_t mode = info.st_mode & 07777;
    mode = (attributes & AttrReadOnly) ? (mode & ~mode_t{S_IWUSR | S_IWGRP | S_IWOTH}) : (mode | S_IWUSR);
    return chmod(name.c_str(), mode) == 0 ? DosOk : DosCode(errno, {&name});
  }

  int Delete(const std::string& name) override {
    return unlink(name.c_str()) == 0 ? DosOk : DosCode(errno, {&name});
  }

  std::int64_t FreeSpace() override {
    struct statvfs info {};
    if (statvfs(".", &info) != 0) return -1;
    return static_cast<std::int64_t>(info.f_bavail) * static_cast<std::int64_t>(info.f_frsize);
  }

  bool SameFile(const std::string& first, const std::string& second) override {
    // The second name (a destination, the temporary file) is mostly missing:
    // looked up first, it spares the look-up of the first.
    struct stat a {}, b {};
    return stat(second.c_str(), &b) == 0 && stat(first.c_str(), &a) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
  }

 private:
  std::vector<FileHandle> readOnly_;
};

}  // namespace

Services& NativeOs() {
  static PosixServices native;
  return native;
}

}  // namespace platform
