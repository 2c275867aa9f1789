// The DOS services on POSIX systems (Linux, the BSDs, macOS).
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/xattr.h>
#endif

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <utility>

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

// A flush that the file or directory cannot take (EINVAL: a device, a file
// system without it) has nothing to keep.
bool Flushed(int fd) { return fsync(fd) == 0 || errno == EINVAL; }

// Keeps a freshly opened destination only when it is a regular file, and takes
// back the non-blocking mode it was opened in so that opening never waits.
int KeepRegular(const std::string& name, int fd) {
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return DosAccessDenied;
  }
  int flags = fcntl(fd, F_GETFL);
  if (flags == -1 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
    int error = errno;
    close(fd);
    return DosCode(error, {&name});
  }
  return DosOk;
}

// Linux keeps a file's access ACL as this extended attribute.
constexpr const char* AccessAcl = "system.posix_acl_access";

// An attribute the file system does not keep, or that this process may not
// set (another namespace's), is left out, as a copy that keeps everything
// leaves it out.
bool Skippable(int error) { return error == ENOTSUP || error == EPERM || error == EACCES; }

// The extended attributes of `model` on `fd`, its access ACL among them, in
// two buffers of the largest sizes Linux allows, so that nothing is allocated
// while the new file is not yet held. A file without an ACL leaves none on
// `fd` either (not one inherited from the directory's default ACL).
int CopyAttributes(FileHandle model, FileHandle fd, std::array<char, 65536>& names, std::array<char, 65536>& value) {
#if defined(__linux__)
  const ssize_t listed = flistxattr(model, names.data(), names.size());
  if (listed < 0 && !Skippable(errno)) return errno;
  bool acl = false;
  for (ssize_t at = 0; at < listed; at += static_cast<ssize_t>(std::strlen(names.data() + at)) + 1) {
    const char* name = names.data() + at;
    const ssize_t size = fgetxattr(model, name, value.data(), value.size());
    if (size < 0) {
      if (errno == ENODATA || Skippable(errno)) continue;
      return errno;
    }
    if (fsetxattr(fd, name, value.data(), static_cast<std::size_t>(size), 0) != 0 && !Skippable(errno)) return errno;
    acl = acl || std::strcmp(name, AccessAcl) == 0;
  }
  if (!acl && fremovexattr(fd, AccessAcl) != 0 && errno != ENODATA && !Skippable(errno)) return errno;
#else
  // Elsewhere the attributes are not copied: the permission bits still are.
  (void)model, (void)fd, (void)names, (void)value;
#endif
  return 0;
}

// The owner and group of `model` where this process may give them, its
// extended attributes and ACL, then its permission bits (which agree with its
// ACL, so they leave the copied ACL as it is); a set-ID bit goes when the
// owner or group could not follow.
int CopyOwnership(FileHandle model, FileHandle fd, std::array<char, 65536>& names, std::array<char, 65536>& value) {
  struct stat source {}, made {};
  if (fstat(model, &source) != 0) return errno;
  if (fchown(fd, source.st_uid, source.st_gid) != 0 && fchown(fd, static_cast<uid_t>(-1), source.st_gid) != 0) {
    // Neither could be given: the file stays the caller's.
  }
  // Before the permission bits: a read-only mode would keep user attributes out.
  if (int error = CopyAttributes(model, fd, names, value)) return error;
  if (fstat(fd, &made) != 0) return errno;
  mode_t mode = source.st_mode & 07777;
  if (made.st_uid != source.st_uid) mode &= ~mode_t{S_ISUID};
  if (made.st_gid != source.st_gid) mode &= ~mode_t{S_ISGID};
  return fchmod(fd, mode) == 0 ? 0 : errno;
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
      // A console that went away (EPIPE) gets nothing more.
      if (written <= 0) return;
      text.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  int FindFirst(const std::string& name, std::int64_t& size) override {
    return IsRegularFile(name, size) ? DosOk : DosFileNotFound;
  }

  int OpenRead(const std::string& name, FileHandle& handle) override {
    handle = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    return handle < 0 ? DosCode(errno, {&name}) : DosOk;
  }

  int Create(const std::string& name, FileHandle model, FileHandle& handle) override {
    struct stat source {};
    const mode_t mode = fstat(model, &source) == 0 ? (source.st_mode & 0777) : 0666;
    // Non-blocking, so that a FIFO without a reader is refused (ENXIO) instead
    // of waited for; not emptied before it is locked, so that a file another
    // run holds is left as it was.
    handle = open(name.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (handle < 0) return errno == ENXIO ? DosAccessDenied : DosCode(errno, {&name});
    if (const int kept = KeepRegular(name, handle); kept != DosOk) return kept;
    if (const int locked = Lock(handle); locked != DosOk) {
      close(handle);
      return locked;
    }
    if (ftruncate(handle, 0) != 0) {
      const int error = errno;
      close(handle);
      return DosCode(error, {&name});
    }
    MarkWritten(handle);
    return DosOk;
  }

  int CreateNew(const std::string& name, FileHandle model, FileHandle& handle) override {
    struct stat info {};
    if (lstat(name.c_str(), &info) == 0 && !S_ISDIR(info.st_mode) && unlink(name.c_str()) != 0)
      return DosCode(errno, {&name});
    handle = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (handle < 0) return DosCode(errno, {&name});
    if (int error = CopyOwnership(model, handle, attributeNames_, attributeValue_)) {
      close(handle);
      unlink(name.c_str());
      return DosCode(error, {&name});
    }
    MarkWritten(handle);
    struct stat made {};
    if (fstat(handle, &made) == 0) KeepSetIdBits(handle, made.st_mode & (S_ISUID | S_ISGID));
    return DosOk;
  }

  int Lock(FileHandle handle) override {
    while (flock(handle, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EINTR) continue;
      if (errno == EWOULDBLOCK) return DosAccessDenied;
      // A file system that keeps no locks: the check of the name before the
      // rename still keeps two runs apart.
      if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL) return DosOk;
      return DosCode(errno, {});
    }
    return DosOk;
  }

  bool IsOpenFile(const std::string& name, FileHandle handle) override {
    struct stat named {}, held {};
    return lstat(name.c_str(), &named) == 0 && fstat(handle, &held) == 0 && named.st_dev == held.st_dev &&
           named.st_ino == held.st_ino;
  }

  int Read(FileHandle handle, void* buffer, std::size_t count, std::size_t& done) override {
    auto* bytes = static_cast<char*>(buffer);
    done = 0;
    while (count > 0) {
      ssize_t got = read(handle, bytes, count);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return DosCode(errno, {});
      if (got == 0) return DosReadFault;
      bytes += got;
      done += static_cast<std::size_t>(got);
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

  // EFBIG, a write past the file-size limit, is a full disk like ENOSPC.
  int Write(FileHandle handle, const void* buffer, std::size_t count, std::size_t& done) override {
    const auto* bytes = static_cast<const char*>(buffer);
    done = 0;
    while (count > 0) {
      ssize_t put = write(handle, bytes, count);
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) return DosCode(errno, {});
      if (put == 0) return DosDiskFull;
      bytes += put;
      done += static_cast<std::size_t>(put);
      count -= static_cast<std::size_t>(put);
    }
    return DosOk;
  }

  int Commit(FileHandle handle) override { return Flushed(handle) ? DosOk : DosCode(errno, {}); }

  int Close(FileHandle handle) override {
    // The files this layer created are synced; it remembers them rather than
    // asking the kernel at each close. A stale mark only costs a sync.
    const bool written = Written(handle);
    if (written) GiveBackSetIdBits(handle);
    if (written && !Flushed(handle)) {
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

  int FlushDirectory(const std::string& name) override {
    const std::string directory = DirectoryOf(name);
    int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return DosCode(errno, {&name});
    const int result = Flushed(fd) ? DosOk : DosCode(errno, {});
    close(fd);
    return result;
  }

  // unlink alone: the mode of a file never decides whether its name can go.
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
  // Marked without allocating, so that no allocation can fail between
  // creating a file and handing it back. A handle past the table is always synced.
  std::array<bool, 1024> written_{};
  // The set-ID bits a new file was given. A write by a process without the
  // right to keep them clears them, so they are given back once, at the close.
  std::array<mode_t, 1024> setIdBits_{};
  // The extended attributes copied to a new file pass through these.
  std::array<char, 65536> attributeNames_{}, attributeValue_{};
  void MarkWritten(FileHandle handle) {
    if (handle >= 0 && static_cast<std::size_t>(handle) < written_.size()) written_[static_cast<std::size_t>(handle)] = true;
  }
  void KeepSetIdBits(FileHandle handle, mode_t bits) {
    if (handle >= 0 && static_cast<std::size_t>(handle) < setIdBits_.size())
      setIdBits_[static_cast<std::size_t>(handle)] = bits;
  }
  void GiveBackSetIdBits(FileHandle handle) {
    if (handle < 0 || static_cast<std::size_t>(handle) >= setIdBits_.size()) return;
    const mode_t bits = std::exchange(setIdBits_[static_cast<std::size_t>(handle)], 0);
    struct stat now {};
    if (bits != 0 && fstat(handle, &now) == 0 && (now.st_mode & bits) != bits) fchmod(handle, (now.st_mode & 07777) | bits);
  }
  bool Written(FileHandle handle) {
    if (handle < 0 || static_cast<std::size_t>(handle) >= written_.size()) return true;
    const bool written = written_[static_cast<std::size_t>(handle)];
    written_[static_cast<std::size_t>(handle)] = false;
    return written;
  }
};

}  // namespace

Services& NativeOs() {
  static PosixServices native;
  return native;
}

bool IsPathWord(std::string_view word) { return word.size() > 1 && word[0] == '/' && word.find('/', 1) != word.npos; }

void PrepareProcess() {
  // open takes the lowest free number, so each closed stream gets its own.
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
    if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
      int null = open("/dev/null", O_RDWR);
      if (null >= 0 && null != fd) {
        dup2(null, fd);
        close(null);
      }
    }
  // A closed pipe on the console makes writes fail (EPIPE) instead of killing;
  // a write past the file-size limit fails with EFBIG, a full disk.
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
}

}  // namespace platform
