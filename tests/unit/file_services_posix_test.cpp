// The file services against real files: what each finds, and the DOS line of each failure.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "fileio/fileio.h"
#include "program.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

struct FailureCase {
  const char* name;
  std::function<void()> body;
  std::string line;
};

}  // namespace

// Show that each failure of a file service prints the DOS line of its code and
// ends with exit code 1, and that nothing it touched has changed.
TEST(FileServices, FailureLines) {
  const FailureCase cases[] = {
      {"open a missing file", [] { OpenSource("MISSING.EXE"); }, "File not found.\r\n"},
      {"open in a missing directory", [] { OpenSource("nodir/GAME.EXE"); }, "Path not found.\r\n"},
      {"open below a file", [] { OpenSource("GAME.EXE/x"); }, "Path not found.\r\n"},
      {"create in a missing directory", [] { CreateDest("nodir/NEW.EXE", OpenSource("GAME.EXE")); },
       "Path not found.\r\n"},
      {"create over a directory", [] { CreateDest("DIR.EXE", OpenSource("GAME.EXE")); }, "Access denied.\r\n"},
      {"fresh file over a directory", [] { CreateFresh("DIR.EXE", OpenSource("GAME.EXE")); }, "Access denied.\r\n"},
      {"rename onto an existing file", [] { RenameFile("GAME.EXE", "OTHER.EXE"); }, "Access denied.\r\n"},
      {"rename onto a directory", [] { RenameFile("GAME.EXE", "DIR.EXE"); }, "Access denied.\r\n"},
      {"rename a missing file", [] { RenameFile("MISSING.EXE", "NEW.EXE"); }, "File not found.\r\n"},
      {"rename into a missing directory", [] { RenameFile("GAME.EXE", "nodir/NEW.EXE"); }, "Path not found.\r\n"},
      {"delete a missing file", [] { DeleteFile("MISSING.EXE"); }, "File not found.\r\n"},
      {"delete in a missing directory", [] { DeleteFile("nodir/GAME.EXE"); }, "Path not found.\r\n"},
      {"delete a directory", [] { DeleteFile("DIR.EXE"); }, "Access denied.\r\n"},
      {"read past the end", [] {
         char buffer[8];
         ReadBlock(OpenSource("GAME.EXE"), sizeof buffer, buffer);
       }, "Error No:  30\r\n"},
  };
  for (const FailureCase& row : cases) {
    SCOPED_TRACE(row.name);
    TempDir dir;
    WriteBytes(dir / "GAME.EXE", "game");
    WriteBytes(dir / "OTHER.EXE", "other");
    fs::create_directory(dir / "DIR.EXE");
    RunResult run = RunInChild(dir.path(), row.body);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, row.line);
    EXPECT_EQ(Listing(dir.path()), "DIR.EXE GAME.EXE OTHER.EXE");
    EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), "game");
    EXPECT_EQ(ReadBytes(dir / "OTHER.EXE"), "other");
  }
}

// Show that a rename to another file system fails with code 17 and moves nothing.
TEST(FileServices, RenameToAnotherDevice) {
  TempDir dir;
  struct stat here {}, there {};
  if (stat(dir.path().c_str(), &here) != 0 || stat("/dev/shm", &there) != 0 || here.st_dev == there.st_dev)
    GTEST_SKIP() << "/dev/shm is not another file system here";
  const fs::path target = fs::path("/dev/shm") / ("relso-test-" + std::to_string(getpid()));
  std::error_code error;
  if (!fs::create_directory(target, error)) GTEST_SKIP() << "cannot make a directory in /dev/shm";
  WriteBytes(dir / "GAME.EXE", "game");
  const std::string newName = fs::relative(target, dir.path()) / "GAME.EXE";
  RunResult run = RunInChild(dir.path(), [&] { RenameFile("GAME.EXE", newName); });
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, "Error No:  17\r\n");
  EXPECT_EQ(Listing(dir.path()), "GAME.EXE");
  EXPECT_EQ(Listing(target), "");
  fs::remove_all(target);
}

// Show that DeleteFile removes a read-only file, and that on a link (symbolic
// or hard) it removes the link and leaves the file it leads to, and its mode, alone.
TEST(FileServices, DeleteReadOnlyAndLinks) {
  TempDir dir;
  WriteBytes(dir / "RO.EXE", "read only");
  fs::permissions(dir / "RO.EXE", fs::perms::owner_read | fs::perms::group_read);
  WriteBytes(dir / "TARGET.EXE", "target");
  fs::permissions(dir / "TARGET.EXE", fs::perms::owner_read);
  fs::create_symlink("TARGET.EXE", dir / "LINK.EXE");
  fs::create_hard_link(dir / "TARGET.EXE", dir / "HARD.EXE");
  RunResult run = RunInChild(dir.path(), [] {
    DeleteFile("RO.EXE");
    DeleteFile("LINK.EXE");
    DeleteFile("HARD.EXE");
  });
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(Listing(dir.path()), "TARGET.EXE");
  EXPECT_EQ(fs::status(dir / "TARGET.EXE").permissions(), fs::perms::owner_read);
}

// Show what FileExists finds: regular files only (hidden ones too), by their
// exact name, * and ? included, and the size of the very file named.
TEST(FileServices, FileExists) {
  TempDir dir;
  fs::create_directory(dir / "0.EXE");
  fs::create_directory(dir / "sub");
  WriteBytes(dir / ".hidden", "1234567");
  WriteBytes(dir / "a.EXE", "lower");
  WriteBytes(dir / "B.EXE", "bb");
  WriteBytes(dir / "Z.EXE", "zzz");
  WriteBytes(dir / "sub" / "Q.COM", "quarter");
  WriteBytes(dir / "a?.EXE", "literal");
  ASSERT_EQ(mkfifo((dir / "P.EXE").c_str(), 0644), 0);
  struct Row {
    std::string name;
    bool found;
    std::int64_t size;
  };
  const Row rows[] = {
      {"B.EXE", true, 2},
      {".hidden", true, 7},
      {"0.EXE", false, 0},
      {"sub", false, 0},
      {"P.EXE", false, 0},
      {"MISSING.EXE", false, 0},
      {"nodir/B.EXE", false, 0},
      {"a?.EXE", true, 7},
      {"./a?.EXE", true, 7},
      {"*.EXE", false, 0},
      {"?.EXE", false, 0},
      {"[Za].EXE", false, 0},
      {"*", false, 0},
      {"sub/*.COM", false, 0},
      {"./a*", false, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Program.LastFoundSize = -5;
    EXPECT_EQ(FileExists((dir / row.name).string()), row.found);
    EXPECT_EQ(LastFoundSize(), row.found ? row.size : -5);
  }
}

// Show that CreateDest empties an existing file and writes what it is given,
// and that transfers of 0 bytes succeed and move nothing.
TEST(FileServices, CreateDestEmptiesAnExistingFile) {
  TempDir dir;
  const std::string name = (dir / "NEW.EXE").string();
  WriteBytes(name, "a much longer old content");
  FileHandle out = CreateDest(name, OpenSource(name));
  EXPECT_EQ(ReadBytes(name), "");
  WriteBlock(out, 0, "ignored");
  WriteBlock(out, 3, "new");
  CloseHandle(out);
  EXPECT_EQ(ReadBytes(name), "new");
  FileHandle in = OpenSource(name);
  char buffer[4] = {'x', 'x', 'x', 'x'};
  ReadBlock(in, 0, buffer);
  EXPECT_EQ(std::string(buffer, 4), "xxxx");
  ReadBlock(in, 3, buffer);
  EXPECT_EQ(std::string(buffer, 4), "newx");
  CloseHandle(in);
}

// Show that names longer than 79 bytes reach the OS whole: a twin named by the
// first 79 bytes is never found, opened, renamed or deleted instead.
TEST(FileServices, LongNamesReachTheOsWhole) {
  TempDir dir;
  const std::string longName(100, 'L');
  const std::string twin = longName.substr(0, 79);
  WriteBytes(dir / longName, "the long one");
  WriteBytes(dir / twin, "twin");
  RunResult run = RunInChild(dir.path(), [&] {
    if (!FileExists(longName) || LastFoundSize() != 12) _exit(2);
    char buffer[12];
    FileHandle in = OpenSource(longName);
    ReadBlock(in, sizeof buffer, buffer);
    CloseHandle(in);
    if (std::string(buffer, sizeof buffer) != "the long one") _exit(3);
    RenameFile(longName, longName + ".BAK");
    FileHandle out = CreateDest(longName, OpenSource(twin));
    WriteBlock(out, 3, "new");
    CloseHandle(out);
    DeleteFile(longName + ".BAK");
  });
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(Listing(dir.path()), twin + " " + longName);
  EXPECT_EQ(ReadBytes(dir / twin), "twin");
  EXPECT_EQ(ReadBytes(dir / longName), "new");
}

// Show that CreateFresh removes an old link of its name instead of writing through it.
TEST(FileServices, CreateFreshNeverWritesThroughALink) {
  for (bool hard : {false, true}) {
    SCOPED_TRACE(hard ? "hard link" : "symbolic link");
    TempDir dir;
    WriteBytes(dir / "OTHER.TXT", "precious");
    if (hard)
      fs::create_hard_link(dir / "OTHER.TXT", dir / "relso!.tmp");
    else
      fs::create_symlink("OTHER.TXT", dir / "relso!.tmp");
    RunResult run = RunInChild(dir.path(), [] {
      FileHandle out = CreateFresh("relso!.tmp", OpenSource("OTHER.TXT"));
      WriteBlock(out, 3, "new");
      CloseHandle(out);
    });
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(ReadBytes(dir / "OTHER.TXT"), "precious");
    EXPECT_FALSE(fs::is_symlink(dir / "relso!.tmp"));
    EXPECT_EQ(ReadBytes(dir / "relso!.tmp"), "new");
  }
}

// Show the line of every DOS code DosFailure knows, and the padded number of the others.
TEST(FileServices, DosFailureLines) {
  const std::pair<int, std::string> rows[] = {
      {1, "Invalid PC DOS function number.\r\n"}, {2, "File not found.\r\n"},   {3, "Path not found.\r\n"},
      {4, "Too many open files.\r\n"},            {5, "Access denied.\r\n"},    {6, "Incorect nid\r\n"},
      {12, "Bad access code.\r\n"},               {7, "Error No:   7\r\n"},     {17, "Error No:  17\r\n"},
      {30, "Error No:  30\r\n"},                  {39, "Error No:  39\r\n"},    {255, "Error No: 255\r\n"},
      {1234, "Error No: 1234\r\n"},               {-1, "Error No:  -1\r\n"},
  };
  TempDir dir;
  for (const auto& [code, line] : rows) {
    SCOPED_TRACE(code);
    RunResult run = RunInChild(dir.path(), [code = code] { DosFailure(code); });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, line);
  }
}
