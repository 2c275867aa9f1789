// relso-scan's files and standard streams (POSIX).
#include "platform/scan_files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// Owns one descriptor and closes it when it goes out of scope, unless it is negative, as a failed
// open leaves it. Copying is deleted, so each descriptor is closed at most once.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Writes in a loop until every byte is out, retrying on EINTR. A write of zero bytes sets errno to
// EIO, so the caller that reads errno after a false return still gets a cause.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t done = write(fd, text.data(), text.size());
    if (done < 0 && errno == EINTR) continue;
    if (done == 0) errno = EIO;
    if (done <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(done));
  }
  return true;
}

}  // namespace

void PrepareScanProcess() {
  for (int fd = 0; fd <= 2; ++fd) {
    // Only a descriptor that is closed (EBADF) is replaced.
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int null = open("/dev/null", O_RDONLY | O_NOCTTY);
    // open takes the lowest free number, so usually null already equals fd and nothing more is
    // needed.
    if (null >= 0 && null != fd) {
      dup2(null, fd);
      close(null);
    }
  }
  signal(SIGXFSZ, SIG_IGN);
}

ReadStatus ReadRegularFile(const std::string& path, std::uintmax_t sizeMax, std::size_t count,
                           std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  // Non-blocking: opening a FIFO without a writer would wait for one.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) return errno == EISDIR ? ReadStatus::IsDirectory : ReadStatus::CannotOpen;
  struct stat info {};
  if (fstat(file.get(), &info) != 0) return ReadStatus::CannotRead;
  if (S_ISDIR(info.st_mode)) return ReadStatus::IsDirectory;
  if (!S_ISREG(info.st_mode)) return ReadStatus::NotRegular;
  const auto size = static_cast<std::uintmax_t>(info.st_size);
  if (size > sizeMax) return ReadStatus::TooLarge;
  // Reads at most `count` bytes: a 10-byte file with count 4 gives 4 bytes.
  bytes.resize(static_cast<std::size_t>(size < count ? size : count));
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t done = read(file.get(), bytes.data() + got, bytes.size() - got);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) return ReadStatus::CannotRead;
    if (done == 0) break;  // the file shrank meanwhile
    got += static_cast<std::size_t>(done);
  }
  // A file that shrank still returns Ok, with only the bytes that arrived.
  bytes.resize(got);
  return ReadStatus::Ok;
}

std::string ReplaceFile(const std::string& path, std::string_view text) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // For "dir/a.txt" this gives "dir/.a.txt.XXXXXX". It sits in the same directory, so the rename
  // stays on one file system.
  std::string temp = folder + "." + name + ".XXXXXX";
  const Descriptor file(mkstemp(temp.data()));
  if (file.get() < 0) return std::strerror(errno);
  // The mode of the file replaced, or what a new file gets under the umask.
  struct stat old {};
  mode_t mode = 0;
  if (stat(path.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    // The umask can only be read by setting it, so it is put back at once; with mask 022 the mode
    // becomes 0644.
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  int error = 0;
  // The data is synced before the rename, so the name never points to a partial file. fchmod is
  // needed because mkstemp creates the file with mode 0600.
  if (!WriteAll(file.get(), text) || fsync(file.get()) != 0 || fchmod(file.get(), mode) != 0 ||
      rename(temp.c_str(), path.c_str()) != 0)
    error = errno;
  if (error != 0) {
    unlink(temp.c_str());
    return std::strerror(error);
  }
  return "";
}

}  // namespace platform
