// Show that relso-scan keeps the user's files and ends cleanly when a careless
// or hostile user hands it a FIFO, its own program as the MAK file, a full
// disk, a closed output, too little memory or an unreadable tree.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "scan_support.h"

namespace fs = std::filesystem;

namespace {

const std::string ToneMak =
    "; relso-scan: which occurrences of T.COM are converted, by Change No.\r\nm1 -\r\nm2 S 0\r\nm3 S 0\r\n";
const std::string OldMak = "; my own choice\r\nm1 X 1\r\n";

// Runs relso-scan in `dir` after `prepare` has set up the child (limits,
// streams); both streams reach the test through pipes, which no file-size
// limit touches. A run that hangs is ended by SIGALRM after 20 seconds.
RunResult RunHostile(const fs::path& dir, const std::vector<std::string>& args,
               const std::function<void()>& prepare = [] {}) {
  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe");
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], 1);
    dup2(err[1], 2);
    for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
    if (chdir(dir.c_str()) != 0) _exit(126);
    signal(SIGXFSZ, SIG_DFL);
    alarm(20);
    const int scan = OpenBinary(ScanBinary);
    prepare();
    ExecOpened(scan, ScanBinary, args);
  }
  close(out[1]);
  close(err[1]);
  RunResult ran;
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  for (int open = 2; open > 0;) {
    if (poll(fds, 2, -1) < 0) continue;
    for (pollfd& fd : fds) {
      if (fd.fd < 0 || fd.revents == 0) continue;
      char buffer[4096];
      const ssize_t got = read(fd.fd, buffer, sizeof buffer);
      if (got <= 0) {
        close(fd.fd);
        fd.fd = -1;
        --open;
      } else {
        (fd.fd == out[0] ? ran.output : ran.errors).append(buffer, static_cast<std::size_t>(got));
      }
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  ran.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ran;
}

// A child that is root gives it up: root reads and starts whatever it likes.
void BecomeNobody() {
  if (geteuid() != 0) return;
  if (setgid(65534) != 0 || setuid(65534) != 0) _exit(125);
}

}  // namespace

// The MAK file never replaces a file that is not one, nor the program; a
// FIFO in its place is refused at once; one that cannot be written whole
// leaves what was there before, and no file beside it.
TEST(HostileScan, TheMakFileIsWrittenWholeOrNotAtAll) {
  const std::string Exe = "MZ" + std::string(600, '\0') + "\xE6\x42";
  const struct Row {
    const char* name;
    std::vector<std::string> args;
    std::function<void(const TempDir&)> setup;
    std::function<void()> prepare;
    int status;
    std::string err;
    const char* listing;
    const char* file;      // the file named by --mak
    std::string contents;  // what it holds afterwards
  } rows[] = {
      {"the program itself", {"T.COM", "--mak", "T.COM"}, [](const TempDir&) {}, [] {}, 1,
       "relso-scan: T.COM: is the program itself; the MAK file is not written over it\n", "T.COM", "T.COM", Tone},
      {"the only original, a backup", {"T.COM", "--mak", "T.BAK"},
       [&](const TempDir& dir) { WriteBytes(dir / "T.BAK", Exe); }, [] {}, 1,
       "relso-scan: T.BAK: is not a MAK file; the MAK file is not written over it\n", "T.BAK T.COM", "T.BAK", Exe},
      {"a document", {"T.COM", "--mak", "README.TXT"},
       [](const TempDir& dir) { WriteBytes(dir / "README.TXT", "Keep this.\r\n"); }, [] {}, 1,
       "relso-scan: README.TXT: is not a MAK file; the MAK file is not written over it\n", "README.TXT T.COM",
       "README.TXT", "Keep this.\r\n"},
      {"an older MAK file", {"T.COM", "--brief", "--mak", "T.MAK"},
       [](const TempDir& dir) { WriteBytes(dir / "T.MAK", OldMak); }, [] {}, 0, "", "T.COM T.MAK", "T.MAK", ToneMak},
      {"a link to an older MAK file", {"T.COM", "--brief", "--mak", "L.MAK"},
       [](const TempDir& dir) {
         WriteBytes(dir / "T.MAK", OldMak);
         fs::create_symlink("T.MAK", dir / "L.MAK");
       },
       [] {}, 0, "", "L.MAK T.COM T.MAK", "T.MAK", ToneMak},
      {"a FIFO", {"T.COM", "--mak", "P.MAK"}, [](const TempDir& dir) { mkfifo((dir / "P.MAK").c_str(), 0600); },
       [] {}, 1, "relso-scan: P.MAK: is not a regular file; the MAK file is not written\n", "P.MAK T.COM", nullptr,
       ""},
      {"past the file-size limit, over an older one", {"T.COM", "--brief", "--mak", "T.MAK"},
       [](const TempDir& dir) { WriteBytes(dir / "T.MAK", OldMak); },
       [] {
         const rlimit none{0, 0};
         setrlimit(RLIMIT_FSIZE, &none);
       },
       1, "relso-scan: T.MAK: cannot be written (File too large)\n", "T.COM T.MAK", "T.MAK", OldMak},
      {"past the file-size limit, a new one", {"T.COM", "--brief", "--mak", "T.MAK"}, [](const TempDir&) {},
       [] {
         const rlimit none{0, 0};
         setrlimit(RLIMIT_FSIZE, &none);
       },
       1, "relso-scan: T.MAK: cannot be written (File too large)\n", "T.COM", nullptr, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir dir;
    WriteBytes(dir / "T.COM", Tone);
    row.setup(dir);
    const RunResult ran = RunHostile(dir.path(), row.args, row.prepare);
    EXPECT_EQ(ran.exitCode, row.status);
    EXPECT_EQ(ran.errors, row.err);
    EXPECT_EQ(Listing(dir.path()), row.listing);
    if (row.file != nullptr) {
      EXPECT_EQ(ReadBytes(dir / row.file), row.contents);
    }
  }
}

// A program that is a FIFO is refused at once; the other programs named with it are still analysed.
TEST(HostileScan, AFifoAsAProgramIsRefusedAtOnce) {
  TempDir dir;
  WriteBytes(dir / "T.COM", Tone);
  ASSERT_EQ(mkfifo((dir / "P.COM").c_str(), 0600), 0);
  const RunResult alone = RunHostile(dir.path(), {"P.COM"});
  EXPECT_EQ(alone.exitCode, 1);
  EXPECT_EQ(alone.output, "");
  EXPECT_EQ(alone.errors, "relso-scan: P.COM: is not a regular file\n");
  const RunResult among = RunHostile(dir.path(), {"P.COM", "T.COM"});
  EXPECT_EQ(among.exitCode, 1);
  EXPECT_EQ(among.output,
            "fmt  packer    instructions/not/unsure per method  program\n"
            "COM  -         m1   0/1/0  m2   1/0/0  m3   1/0/0  T.COM\n");
  EXPECT_EQ(among.errors, "relso-scan: P.COM: is not a regular file\n");
}

// A report that cannot reach its reader is a failure with a message, not a success.
TEST(HostileScan, AReportThatCannotBeWrittenFails) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::function<void()> prepare;
  } rows[] = {
      {"--json, standard output closed", {"--json", "T.COM"}, [] { close(1); }},
      {"the table, standard output closed", {"T.COM"}, [] { close(1); }},
      {"--json to a full device", {"--json", "T.COM"},
       [] {
         const int full = open("/dev/full", O_WRONLY);
         dup2(full, 1);
       }},
      {"a collection to a full device", {"T.COM", "T.COM"},
       [] {
         const int full = open("/dev/full", O_WRONLY);
         dup2(full, 1);
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir dir;
    WriteBytes(dir / "T.COM", Tone);
    const RunResult ran = RunHostile(dir.path(), row.args, row.prepare);
    EXPECT_EQ(ran.exitCode, 1);
    EXPECT_EQ(ran.errors, "relso-scan: standard output: the report cannot be written\n");
  }
}

// Too little memory ends with a message, not an abort: whatever the limit, a
// run either writes its whole report or says that memory ran out.
// AddressSanitizer is __SANITIZE_ADDRESS__ to GCC, a feature to clang.
#if defined(__SANITIZE_ADDRESS__)
#define RELSO_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RELSO_ADDRESS_SANITIZER
#endif
#endif
TEST(HostileScan, RunningOutOfMemoryEndsWithAMessage) {
#if defined(RELSO_ADDRESS_SANITIZER)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limits leave";
#else
  const struct {
    int floodKiB;  // a COM of nothing but E6 42
    std::vector<std::string> args;
    rlim_t limitMiB;  // address space
    bool runsOut;
  } rows[] = {
      {256, {"--json", "FLOOD.COM"}, 48, false},
      {256, {"--json", "FLOOD.COM"}, 96, false},
      {8192, {"--json", "FLOOD.COM"}, 96, true},
      {8192, {"FLOOD.COM"}, 96, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.floodKiB) + " KiB, " + row.args.front() + ", " + std::to_string(row.limitMiB) +
                 " MiB");
    TempDir dir;
    std::string flood;
    for (int i = 0; i < row.floodKiB * 512; ++i) flood += "\xE6\x42";
    WriteBytes(dir / "FLOOD.COM", flood);
    const RunResult ran = RunHostile(dir.path(), row.args, [&] {
      const rlimit limit{row.limitMiB << 20, row.limitMiB << 20};
      setrlimit(RLIMIT_AS, &limit);
    });
    if (row.runsOut || ran.exitCode != 0) {
      EXPECT_EQ(ran.exitCode, 1);
      EXPECT_EQ(ran.errors, "relso-scan: not enough memory\n");
    } else {
      EXPECT_EQ(ran.errors, "");
      EXPECT_TRUE(ran.output.ends_with("\n  ]\n}\n"));
    }
  }
#endif
}

// Any number of jobs is taken: never more threads than programs, and as many as the system gives.
TEST(HostileScan, AnyNumberOfJobs) {
  TempDir dir;
  WriteBytes(dir / "T.COM", Tone);
  WriteBytes(dir / "U.COM", Tone);
  const std::string listing =
      "fmt  packer    instructions/not/unsure per method  program\n"
      "COM  -         m1   0/1/0  m2   1/0/0  m3   1/0/0  T.COM\n"
      "COM  -         m1   0/1/0  m2   1/0/0  m3   1/0/0  U.COM\n";
  const struct {
    const char* name;
    std::function<void()> prepare;
  } rows[] = {
      {"as many as an unsigned holds", [] {}},
      {"more than the process limit allows", [] {
         BecomeNobody();  // the limit binds no root
         // The leak check of a sanitizer build needs a thread of its own at the end.
         const char* options = getenv("ASAN_OPTIONS");
         setenv("ASAN_OPTIONS", (std::string(options != nullptr ? options : "") + ":detect_leaks=0").c_str(), 1);
         const rlimit none{0, 0};
         setrlimit(RLIMIT_NPROC, &none);
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const RunResult ran = RunHostile(dir.path(), {"-j", "4294967295", "T.COM", "U.COM"}, row.prepare);
    EXPECT_EQ(ran.exitCode, 0) << ran.errors;
    EXPECT_EQ(ran.output, listing);
    EXPECT_EQ(ran.errors, "");
  }
}

// An unreadable program and an unreadable folder of a tree are each named, and the run fails.
TEST(HostileScan, AnUnreadableProgramOrFolderIsNamed) {
  TempDir dir;
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  fs::create_directories(dir / "games" / "locked");
  WriteBytes(dir / "games" / "T.COM", Tone);
  WriteBytes(dir / "games" / "HIDDEN.COM", Tone);
  WriteBytes(dir / "games" / "locked" / "U.COM", Tone);
  fs::permissions(dir / "games" / "HIDDEN.COM", fs::perms::none);
  fs::permissions(dir / "games" / "locked", fs::perms::none);
  const RunResult ran = RunHostile(dir.path(), {"games"}, BecomeNobody);
  fs::permissions(dir / "games" / "locked", fs::perms::owner_all);
  EXPECT_EQ(ran.exitCode, 1);
  EXPECT_EQ(ran.output,
            "fmt  packer    instructions/not/unsure per method  program\n"
            "COM  -         m1   0/1/0  m2   1/0/0  m3   1/0/0  games/T.COM\n");
  EXPECT_EQ(ran.errors, "relso-scan: games/HIDDEN.COM: cannot be read\nrelso-scan: games/locked: cannot be read\n");
}
