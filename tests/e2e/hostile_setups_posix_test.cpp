// Show that the built program keeps the user's files under POSIX conditions a
// hostile or unlucky user creates: another run's locked relso!.tmp, closed
// standard streams, a console pipe that went away, the file-size limit, a FIFO
// as destination, a source with its own mode and owner, absolute paths.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/expected_text.h"
#include "support/run_relso.h"
#include "support/sample_game.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Runs the built relso in `dir` after `prepare` has set up the child (its
// streams, limits, signals); gives what reached the test's pipe and how it ended
// (-1 when a signal ended it).
RunResult RunPrepared(const fs::path& dir, const std::vector<std::string>& args, const std::function<void()>& prepare) {
  return RunInChild(dir, [&] {
    // The defaults, whatever the test runner set: a signal the program does not handle kills it.
    signal(SIGPIPE, SIG_DFL);
    signal(SIGXFSZ, SIG_DFL);
    const int relso = OpenBinary(RELSO_BINARY);
    prepare();
    ExecOpened(relso, RELSO_BINARY, args);
  });
}

fs::perms Mode(const fs::path& file) { return fs::status(file).permissions(); }

// Root reads and writes whatever the permission bits say: a run that must meet
// them runs as an ordinary user, to whom the test gives its folder first.
constexpr uid_t OrdinaryUser = 65534;

void GiveToOrdinaryUser(const fs::path& dir) {
  if (geteuid() != 0) return;
  if (chown(dir.c_str(), OrdinaryUser, OrdinaryUser) != 0) throw std::runtime_error("chown");
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (lchown(entry.path().c_str(), OrdinaryUser, OrdinaryUser) != 0) throw std::runtime_error("chown");
}

// In a child: leaves root for the ordinary user (and nothing else when not root).
void BecomeOrdinaryUser() {
  if (geteuid() != 0) return;
  if (setgroups(0, nullptr) != 0 || setgid(OrdinaryUser) != 0 || setuid(OrdinaryUser) != 0) _exit(126);
}

// The extended attributes of a file, its ACL among them: name and value.
std::map<std::string, std::string> Attributes(const fs::path& file) {
  std::map<std::string, std::string> attributes;
  std::string names(65536, '\0');
  const ssize_t listed = listxattr(file.c_str(), names.data(), names.size());
  if (listed < 0) throw std::runtime_error("listxattr");
  for (std::size_t at = 0; at < static_cast<std::size_t>(listed); at = names.find('\0', at) + 1) {
    const std::string name = names.c_str() + at;
    std::string value(65536, '\0');
    const ssize_t size = getxattr(file.c_str(), name.c_str(), value.data(), value.size());
    if (size < 0) throw std::runtime_error("getxattr " + name);
    attributes[name] = value.substr(0, static_cast<std::size_t>(size));
  }
  return attributes;
}

// A POSIX ACL as Linux keeps it in an extended attribute: version 2, then each
// entry's tag, permissions and id, little-endian.
struct AclEntry {
  std::uint16_t tag, permissions;
  std::uint32_t id;
};
constexpr std::uint32_t NoId = 0xFFFFFFFF;
constexpr std::uint16_t UserObj = 0x01, User = 0x02, GroupObj = 0x04, Group = 0x08, Mask = 0x10, Other = 0x20;

std::string Acl(std::initializer_list<AclEntry> entries) {
  std::string bytes;
  auto put = [&](std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  put(2, 4);
  for (const AclEntry& entry : entries) {
    put(entry.tag, 2);
    put(entry.permissions, 2);
    put(entry.id, 4);
  }
  return bytes;
}

const std::string InPlaceDone = SampleReport + ConvertedInPlace();

}  // namespace

// Another run's relso!.tmp, locked by that run (here by the test), is neither
// removed, deleted nor used: an in-place run refuses before it changes
// anything, every other run completes and leaves it alone.
TEST(HostileSetupsPosix, ARelsoTmpLockedByAnotherRun) {
  struct Row {
    std::vector<std::string> args;
    std::string output;
    int exitCode;
    std::string listing;
  };
  const Row rows[] = {
      {{"GAME.EXE"}, Banner + "  Runing...\rAccess denied.\r\n", 1, "GAME.EXE relso!.tmp"},
      {{"GAME.EXE", "/t"}, SampleReport + "Simulation ONLY!\r\n", 0, "GAME.EXE relso!.tmp"},
      // A destination of that name is not opened for writing either.
      {{"GAME.EXE", "relso!.tmp"}, Banner + "  Runing...\rAccess denied.\r\n", 1, "GAME.EXE relso!.tmp"},
      {{"GAME.EXE", "NEW"}, SampleReport +
           "Creating newfile:   NEW.EXE\r\nFile successfully converted!\r\n\r\nRemember! Always first run  VUNTA.COM \r\n",
       0, "GAME.EXE NEW.EXE relso!.tmp"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.args.size() > 1 ? row.args[1] : "in place");
    TempDir dir;
    WriteBytes(dir / "GAME.EXE", Sample);
    WriteBytes(dir / "relso!.tmp", "another run's output");
    const int held = open((dir / "relso!.tmp").c_str(), O_RDONLY);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    struct stat before {};
    ASSERT_EQ(fstat(held, &before), 0);

    const RunResult run = RunRelso(dir.path(), row.args);

    EXPECT_EQ(run.output, row.output);
    EXPECT_EQ(run.exitCode, row.exitCode);
    EXPECT_EQ(Listing(dir.path()), row.listing);
    EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), Sample);
    struct stat after {};
    ASSERT_EQ(stat((dir / "relso!.tmp").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "relso!.tmp was replaced";
    EXPECT_EQ(ReadBytes(dir / "relso!.tmp"), "another run's output");
    close(held);
  }
}

// Closed standard streams: no file the program opens takes their numbers, so
// nothing but the converted bytes reaches the converted file.
TEST(HostileSetupsPosix, ClosedStandardStreams) {
  for (const std::vector<int>& closed : std::vector<std::vector<int>>{{0, 1, 2}, {1}, {0, 1}}) {
    SCOPED_TRACE(closed.size());
    TempDir dir;
    WriteBytes(dir / "GAME.EXE", Sample);
    const RunResult run = RunPrepared(dir.path(), {"GAME.EXE"}, [&] {
      for (int fd : closed) close(fd);
    });
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(Listing(dir.path()), "GAME.BAK GAME.EXE");
    EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), SampleConverted);
    EXPECT_EQ(ReadBytes(dir / "GAME.BAK"), Sample);
  }
}

// A console pipe whose reader has gone (as after "| head -c 200") does not stop
// the run: its output is dropped and the conversion completes.
TEST(HostileSetupsPosix, AConsoleThatWentAway) {
  TempDir dir;
  WriteBytes(dir / "GAME.EXE", Sample);
  const RunResult run = RunPrepared(dir.path(), {"GAME.EXE"}, [] {
    int gone[2];
    if (pipe(gone) != 0) _exit(126);
    close(gone[0]);
    dup2(gone[1], STDOUT_FILENO);
    close(gone[1]);
  });
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(Listing(dir.path()), "GAME.BAK GAME.EXE");
  EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), SampleConverted);
}

// A write past the file-size limit is a full disk (code 39), never a kill; the
// in-place run deletes its partial relso!.tmp, and a named destination keeps
// what was written, as after any failure.
TEST(HostileSetupsPosix, TheFileSizeLimitIsAFullDisk) {
  const std::string source = Sample + std::string(200'000 - Sample.size(), 'A');
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"GAME.EXE"}, {"GAME.EXE", "NEW"}}) {
    SCOPED_TRACE(args.size());
    TempDir dir;
    WriteBytes(dir / "GAME.EXE", source);
    const RunResult run = RunPrepared(dir.path(), args, [] {
      const rlimit limit{100'000, 100'000};
      setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.starts_with(Banner + "  Runing...\r-\r\\\r|\r")) << run.output;
    EXPECT_TRUE(run.output.ends_with("\rError No:  39\r\n")) << run.output;
    EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), source);
    if (args.size() == 1) {
      EXPECT_EQ(Listing(dir.path()), "GAME.EXE");
    } else {
      EXPECT_EQ(Listing(dir.path()), "GAME.EXE NEW.EXE");
      EXPECT_LE(fs::file_size(dir / "NEW.EXE"), 100'000u);
    }
  }
}

// A FIFO as destination is refused at once, whether or not something reads
// it: opening it never waits, and nothing is written into it.
TEST(HostileSetupsPosix, AFifoIsNoDestination) {
  for (bool reader : {true, false}) {
    SCOPED_TRACE(reader ? "with a reader" : "without a reader");
    TempDir dir;
    WriteBytes(dir / "GAME.EXE", Sample);
    ASSERT_EQ(mkfifo((dir / "NEW.EXE").c_str(), 0644), 0);
    const int readEnd = reader ? open((dir / "NEW.EXE").c_str(), O_RDONLY | O_NONBLOCK) : -1;
    const RunResult run = RunRelso(dir.path(), {"GAME.EXE", "NEW"});
    EXPECT_EQ(run.output, Banner + "  Runing...\rAccess denied.\r\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(Listing(dir.path()), "GAME.EXE NEW.EXE");
    EXPECT_TRUE(fs::is_fifo(dir / "NEW.EXE"));
    if (reader) {
      char byte = 0;
      EXPECT_LE(read(readEnd, &byte, 1), 0) << "bytes were written into the FIFO";
      close(readEnd);
    }
  }
}

// The converted file keeps the source's permission bits, and its owner and
// group where the program may set them (as root here); a destination the run
// creates gets the source's permission bits less the umask.
TEST(HostileSetupsPosix, TheSourcesPermissionsAreKept) {
  const bool root = geteuid() == 0;
  const uid_t owner = 4242;
  const gid_t group = 4343;
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"GAME.EXE"}, {"GAME.EXE", "NEW"}}) {
    SCOPED_TRACE(args.size());
    TempDir dir;
    WriteBytes(dir / "GAME.EXE", Sample);
    fs::permissions(dir / "GAME.EXE", fs::perms(0750));
    if (root) {
      ASSERT_EQ(chown((dir / "GAME.EXE").c_str(), owner, group), 0);
    }
    const RunResult run = RunPrepared(dir.path(), args, [] { umask(077); });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    if (args.size() == 1) {
      EXPECT_EQ(Mode(dir / "GAME.EXE"), fs::perms(0750));
      EXPECT_EQ(Mode(dir / "GAME.BAK"), fs::perms(0750));
      struct stat info {};
      ASSERT_EQ(stat((dir / "GAME.EXE").c_str(), &info), 0);
      if (root) {
        EXPECT_EQ(info.st_uid, owner);
        EXPECT_EQ(info.st_gid, group);
      } else {
        EXPECT_EQ(info.st_uid, geteuid());
      }
    } else {
      EXPECT_EQ(Mode(dir / "NEW.EXE"), fs::perms(0700));
    }
  }
}

// The converted file keeps the source's ACL and extended attributes, as a copy
// that keeps everything makes them; a source without an ACL gives a file
// without one, also in a folder whose default ACL new files inherit.
TEST(HostileSetupsPosix, TheSourcesAclAndAttributesAreKept) {
  struct Row {
    const char* name;
    std::string sourceAcl;   // none when empty
    std::string folderDefault;
    fs::perms mode;          // the source's, which its ACL sets when it has one
  };
  const Row rows[] = {
      {"named user and group entries",
       Acl({{UserObj, 6, NoId}, {User, 6, 4242}, {GroupObj, 4, NoId}, {Group, 6, 4343}, {Mask, 6, NoId}, {Other, 4, NoId}}),
       "", fs::perms(0664)},
      {"no ACL in a folder with a default one", "",
       Acl({{UserObj, 7, NoId}, {User, 7, 4242}, {GroupObj, 5, NoId}, {Mask, 7, NoId}, {Other, 5, NoId}}),
       fs::perms(0640)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir dir;
    const fs::path game = dir / "GAME.EXE";
    WriteBytes(game, Sample);
    fs::permissions(game, row.mode);
    ASSERT_EQ(setxattr(game.c_str(), "user.origin", "tape 3", 6, 0), 0);
    if (!row.sourceAcl.empty()) {
      ASSERT_EQ(setxattr(game.c_str(), "system.posix_acl_access", row.sourceAcl.data(), row.sourceAcl.size(), 0), 0);
    }
    if (!row.folderDefault.empty()) {
      ASSERT_EQ(setxattr(dir.path().c_str(), "system.posix_acl_default", row.folderDefault.data(),
                         row.folderDefault.size(), 0), 0);
    }
    const std::map<std::string, std::string> before = Attributes(game);
    ASSERT_EQ(before.count("system.posix_acl_access"), row.sourceAcl.empty() ? 0u : 1u);
    ASSERT_EQ(Mode(game), row.mode);

    const RunResult run = RunRelso(dir.path(), {"GAME.EXE"});
    EXPECT_EQ(run.output, InPlaceDone);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(ReadBytes(game), SampleConverted);
    EXPECT_EQ(Attributes(game), before);
    EXPECT_EQ(Mode(game), row.mode);
  }
}

// A folder with write and search permission but no read permission (mode
// 333): the renames of a conversion and of a restore are done, so a flush of
// the folder that cannot be had does not turn either into a failure.
TEST(HostileSetupsPosix, AFolderThatCannotBeRead) {
  TempDir dir;
  const fs::path folder = dir / "D";
  fs::create_directory(folder);
  WriteBytes(folder / "GAME.EXE", Sample);
  GiveToOrdinaryUser(dir.path());
  fs::permissions(folder, fs::perms(0333));
  struct Row {
    std::vector<std::string> args;
    std::string output;
  };
  const Row rows[] = {{{"GAME.EXE"}, InPlaceDone}, {{"GAME.EXE", "/r"}, Banner + Restored()}};
  for (const Row& row : rows) {
    SCOPED_TRACE(Joined(row.args));
    const RunResult run = RunPrepared(folder, row.args, BecomeOrdinaryUser);
    EXPECT_EQ(run.output, row.output);
    EXPECT_EQ(run.exitCode, 0);
  }
  fs::permissions(folder, fs::perms(0755));
  EXPECT_EQ(Listing(folder), "GAME.EXE");
  EXPECT_EQ(ReadBytes(folder / "GAME.EXE"), Sample);
}

// A set-user-ID bit is kept only with the owner it belongs to, by an ordinary
// user too, whose writes into the new file make the kernel clear the bit.
TEST(HostileSetupsPosix, ASetUserIdBitNeverChangesOwner) {
  struct Row {
    bool othersFile;
    fs::perms converted;
  };
  for (const Row row : {Row{false, fs::perms(04755)}, Row{true, fs::perms(0755)}}) {
    SCOPED_TRACE(row.othersFile ? "another user's file" : "the user's own file");
    if (row.othersFile && geteuid() != 0) continue;  // only root can make a file another user's
    TempDir dir;
    WriteBytes(dir / "GAME.EXE", Sample);
    GiveToOrdinaryUser(dir.path());
    if (row.othersFile && chown((dir / "GAME.EXE").c_str(), 0, 0) != 0) FAIL() << "chown";
    // After the change of owner, which clears the bit.
    fs::permissions(dir / "GAME.EXE", fs::perms(04755));
    const RunResult run = RunPrepared(dir.path(), {"GAME.EXE"}, BecomeOrdinaryUser);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), SampleConverted);
    EXPECT_EQ(Mode(dir / "GAME.EXE"), row.converted);
  }
}

// An absolute path is a name, not a switch: it is converted like any other.
TEST(HostileSetupsPosix, AbsolutePathsAreNames) {
  TempDir dir;
  WriteBytes(dir / "GAME.EXE", Sample);
  WriteBytes(dir / "T.COM", Sample);
  const std::string game = (dir / "GAME.EXE").string();
  const std::string backup = (dir / "GAME.BAK").string();
  RunResult run = RunRelso(dir.path(), {game});
  EXPECT_EQ(run.output, SampleReport + "Renaming sourcefile:  " + game + " to  " + backup +
                            "\r\nCreating newfile:   " + game +
                            "\r\nFile successfully converted!\r\n\r\nRemember! Always first run  VUNTA.COM \r\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), SampleConverted);
  EXPECT_EQ(ReadBytes(dir / "GAME.BAK"), Sample);

  // A path under /tmp starts with "/t", yet it is no test switch.
  run = RunRelso(dir.path(), {(dir / "T.COM").string(), "/t"});
  EXPECT_EQ(run.output, SampleReport + "Simulation ONLY!\r\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(Listing(dir.path()), "GAME.BAK GAME.EXE T.COM");
}
