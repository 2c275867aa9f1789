// The host's OS layer against its contract: the same cases for the POSIX and the Windows layer.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/platform.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

platform::Services& Os() { return platform::NativeOs(); }

class OsLayer : public ::testing::Test {
 protected:
  std::string Name(const std::string& name) const { return (dir_ / name).string(); }

  // The whole file through the layer's own calls.
  std::string ReadAll(const std::string& name) {
    platform::FileHandle handle = -1;
    EXPECT_EQ(Os().OpenRead(name, handle), platform::DosOk);
    std::string bytes;
    char chunk[7];
    for (std::size_t got = 1; got != 0;) {
      EXPECT_EQ(Os().ReadSome(handle, chunk, sizeof chunk, got), platform::DosOk);
      bytes.append(chunk, got);
    }
    EXPECT_EQ(Os().Close(handle), platform::DosOk);
    return bytes;
  }

  void Write(platform::FileHandle handle, const std::string& bytes) {
    EXPECT_EQ(Os().Write(handle, bytes.data(), bytes.size(), done), platform::DosOk);
    EXPECT_EQ(Os().Close(handle), platform::DosOk);
  }

  TempDir dir_;
  std::size_t done = 0;  // what the latest read or write moved
};

struct FindCase {
  const char* pattern;
  bool found;
  std::int64_t size;
};

struct CodeCase {
  const char* what;
  std::function<int()> call;
  int code;
};

}  // namespace

// Show that the search finds regular files by their exact name only, never a
// directory, and takes the size of the file it found. * and ? are ordinary
// characters: they match a file of that very name (where one can exist) and
// never another file.
TEST_F(OsLayer, FindFirstMatchesFilesOnly) {
  fs::create_directory(dir_ / "AB.EXE");
  WriteBytes(dir_ / "AC.EXE", "12345");
  WriteBytes(dir_ / "EMPTY.COM", "");
#ifndef _WIN32
  WriteBytes(dir_ / "A?.EXE", "123");
#endif
  const FindCase cases[] = {
      {"AC.EXE", true, 5},     {"EMPTY.COM", true, 0},     {"A*.EXE", false, -1},
#ifdef _WIN32
      {"A?.EXE", false, -1},
#else
      {"A?.EXE", true, 3},
#endif
      {"*.COM", false, -1},    {"AB.EXE", false, -1},      {"AB*", false, -1},
      {"NONE.EXE", false, -1}, {"NONE/AC.EXE", false, -1}, {"*", false, -1},
  };
  for (const FindCase& row : cases) {
    SCOPED_TRACE(row.pattern);
    std::int64_t size = -1;
    const int code = Os().FindFirst(Name(row.pattern), size);
    if (row.found) {
      EXPECT_EQ(code, platform::DosOk);
      EXPECT_EQ(size, row.size);
    } else {
      EXPECT_NE(code, platform::DosOk);
    }
  }
}

// Show the DOS code of each refusal: a missing file 2, a missing directory 3,
// an existing name or a directory where a file is wanted 5.
TEST_F(OsLayer, RefusalsGiveTheirDosCodes) {
  fs::create_directory(dir_ / "SUB");
  WriteBytes(dir_ / "A.EXE", "a");
  WriteBytes(dir_ / "B.EXE", "b");
  platform::FileHandle model = -1;
  ASSERT_EQ(Os().OpenRead(Name("B.EXE"), model), platform::DosOk);
  platform::FileHandle handle = -1;
  const CodeCase cases[] = {
      {"open a missing file", [&] { return Os().OpenRead(Name("NONE.EXE"), handle); }, platform::DosFileNotFound},
      {"open in a missing directory", [&] { return Os().OpenRead(Name("NONE/A.EXE"), handle); },
       platform::DosPathNotFound},
      // A wildcard name only matches through the search; opened, it names no file.
      {"open a wildcard name", [&] { return Os().OpenRead(Name("A*.EXE"), handle); }, platform::DosFileNotFound},
      {"create in a missing directory", [&] { return Os().Create(Name("NONE/A.EXE"), model, handle); },
       platform::DosPathNotFound},
      {"create over a directory", [&] { return Os().Create(Name("SUB"), model, handle); }, platform::DosAccessDenied},
      {"create anew over a directory", [&] { return Os().CreateNew(Name("SUB"), model, handle); },
       platform::DosAccessDenied},
      {"rename onto an existing file", [&] { return Os().Rename(Name("A.EXE"), Name("B.EXE")); },
       platform::DosAccessDenied},
      {"rename a missing file", [&] { return Os().Rename(Name("NONE.EXE"), Name("C.EXE")); },
       platform::DosFileNotFound},
      {"rename into a missing directory", [&] { return Os().Rename(Name("A.EXE"), Name("NONE/A.EXE")); },
       platform::DosPathNotFound},
      {"delete a missing file", [&] { return Os().Delete(Name("NONE.EXE")); }, platform::DosFileNotFound},
      {"delete a directory", [&] { return Os().Delete(Name("SUB")); }, platform::DosAccessDenied},
      {"flush a missing directory", [&] { return Os().FlushDirectory(Name("NONE/A.EXE")); },
       platform::DosPathNotFound},
  };
  for (const CodeCase& row : cases) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(row.call(), row.code);
  }
  EXPECT_EQ(Os().Close(model), platform::DosOk);
  EXPECT_EQ(ReadBytes(dir_ / "A.EXE"), "a");
  EXPECT_EQ(ReadBytes(dir_ / "B.EXE"), "b");
  EXPECT_TRUE(fs::is_directory(dir_ / "SUB"));
}

// Show that a read of the whole count succeeds, one past the end fails with
// code 30 (the file shrank), and reading what is there ends with 0 bytes.
TEST_F(OsLayer, ReadsMoveExactlyWhatIsAsked) {
  WriteBytes(dir_ / "A.EXE", "0123456789");
  platform::FileHandle handle = -1;
  ASSERT_EQ(Os().OpenRead(Name("A.EXE"), handle), platform::DosOk);
  char buffer[16] = {};
  EXPECT_EQ(Os().Read(handle, buffer, 4, done), platform::DosOk);
  EXPECT_EQ(std::string(buffer, 4), "0123");
  EXPECT_EQ(Os().Read(handle, buffer, 0, done), platform::DosOk);
  EXPECT_EQ(Os().Read(handle, buffer, 7, done), platform::DosReadFault);
  EXPECT_EQ(done, 6u);
  std::size_t got = 99;
  EXPECT_EQ(Os().ReadSome(handle, buffer, sizeof buffer, got), platform::DosOk);
  EXPECT_EQ(got, 0u);
  EXPECT_EQ(Os().Close(handle), platform::DosOk);
  EXPECT_EQ(ReadAll(Name("A.EXE")), "0123456789");
}

bool ReadOnly(const fs::path& file) { return (fs::status(file).permissions() & fs::perms::owner_write) == fs::perms::none; }

void MakeReadOnly(const fs::path& file) {
  fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
}

// Show that create empties an existing file, that create-anew replaces an old
// file of that name (a read-only one too) with a new one that takes the model's
// read-only state, and that what was written is there once the handle is
// closed, or committed while it stays open.
TEST_F(OsLayer, CreateAndCreateNew) {
  WriteBytes(dir_ / "OUT.EXE", "old contents");
  WriteBytes(dir_ / "relso!.tmp", "old temporary");
  WriteBytes(dir_ / "MODEL.EXE", "model");
  WriteBytes(dir_ / "RO.EXE", "read-only model");
  MakeReadOnly(dir_ / "relso!.tmp");
  MakeReadOnly(dir_ / "RO.EXE");
  platform::FileHandle model = -1, readOnlyModel = -1;
  ASSERT_EQ(Os().OpenRead(Name("MODEL.EXE"), model), platform::DosOk);
  ASSERT_EQ(Os().OpenRead(Name("RO.EXE"), readOnlyModel), platform::DosOk);
  platform::FileHandle handle = -1;
  ASSERT_EQ(Os().Create(Name("OUT.EXE"), model, handle), platform::DosOk);
  Write(handle, "new");
  ASSERT_EQ(Os().CreateNew(Name("relso!.tmp"), model, handle), platform::DosOk);
  Write(handle, "fresh");
  ASSERT_EQ(Os().CreateNew(Name("COPY.EXE"), readOnlyModel, handle), platform::DosOk);
  EXPECT_EQ(Os().Write(handle, "kept", 4, done), platform::DosOk);
  EXPECT_EQ(Os().Commit(handle), platform::DosOk);
  EXPECT_EQ(ReadBytes(dir_ / "COPY.EXE"), "kept");
  EXPECT_EQ(Os().Close(handle), platform::DosOk);
  ASSERT_EQ(Os().Create(Name("EMPTY.EXE"), model, handle), platform::DosOk);
  EXPECT_EQ(Os().Close(handle), platform::DosOk);
  EXPECT_EQ(Os().Close(model), platform::DosOk);
  EXPECT_EQ(Os().Close(readOnlyModel), platform::DosOk);
  EXPECT_EQ(ReadAll(Name("OUT.EXE")), "new");
  EXPECT_EQ(ReadAll(Name("relso!.tmp")), "fresh");
  EXPECT_EQ(ReadAll(Name("EMPTY.EXE")), "");
  EXPECT_FALSE(ReadOnly(dir_ / "relso!.tmp"));
  EXPECT_TRUE(ReadOnly(dir_ / "COPY.EXE"));
  EXPECT_EQ(Listing(dir_.path()), "COPY.EXE EMPTY.EXE MODEL.EXE OUT.EXE RO.EXE relso!.tmp");
}

// Show that a rename moves the file to a free name and its directory can be
// flushed, that a read-only file is deleted, and that deleting one name of a
// read-only file leaves the file read-only under its other name.
TEST_F(OsLayer, RenameAndDelete) {
  WriteBytes(dir_ / "A.EXE", "a");
  fs::create_directory(dir_ / "SUB");
  EXPECT_EQ(Os().Rename(Name("A.EXE"), Name("SUB/B.EXE")), platform::DosOk);
  EXPECT_EQ(Os().FlushDirectory(Name("SUB/B.EXE")), platform::DosOk);
  EXPECT_EQ(Listing(dir_.path()), "SUB");
  EXPECT_EQ(ReadBytes(dir_ / "SUB" / "B.EXE"), "a");

  MakeReadOnly(dir_ / "SUB" / "B.EXE");
  fs::create_hard_link(dir_ / "SUB" / "B.EXE", dir_ / "SUB" / "LINK.EXE");
  EXPECT_EQ(Os().Delete(Name("SUB/LINK.EXE")), platform::DosOk);
  EXPECT_EQ(Listing(dir_ / "SUB"), "B.EXE");
  EXPECT_TRUE(ReadOnly(dir_ / "SUB" / "B.EXE"));
  EXPECT_EQ(Os().Delete(Name("SUB/B.EXE")), platform::DosOk);
  EXPECT_FALSE(fs::exists(dir_ / "SUB" / "B.EXE"));
}

// Show that the lock is exclusive between two handles of one file, refused at
// once while held and free again once the holder is closed, and that a name
// is told to lead to the open file only when it does.
TEST_F(OsLayer, LockAndIdentity) {
  WriteBytes(dir_ / "A.EXE", "a");
  WriteBytes(dir_ / "B.EXE", "a");
  platform::FileHandle first = -1, second = -1;
  ASSERT_EQ(Os().OpenRead(Name("A.EXE"), first), platform::DosOk);
  ASSERT_EQ(Os().OpenRead(Name("A.EXE"), second), platform::DosOk);
  EXPECT_EQ(Os().Lock(first), platform::DosOk);
  EXPECT_EQ(Os().Lock(second), platform::DosAccessDenied);
  EXPECT_TRUE(Os().IsOpenFile(Name("A.EXE"), first));
  EXPECT_FALSE(Os().IsOpenFile(Name("B.EXE"), first));
  EXPECT_FALSE(Os().IsOpenFile(Name("NONE.EXE"), first));
  EXPECT_EQ(Os().Close(first), platform::DosOk);
  EXPECT_EQ(Os().Lock(second), platform::DosOk);
  EXPECT_EQ(Os().Close(second), platform::DosOk);
}

// Show which two names denote one file: the same file under another path or a
// hard link does, another file or a missing name does not. Letter case differs
// on purpose: on Windows GAME.EXE and game.exe are one file, as in DOS; on a
// POSIX host the file system decides (two files on Linux).
TEST_F(OsLayer, SameFile) {
  WriteBytes(dir_ / "GAME.EXE", "g");
  WriteBytes(dir_ / "OTHER.EXE", "g");
  fs::create_hard_link(dir_ / "GAME.EXE", dir_ / "LINK.EXE");
  struct SameCase {
    std::string first, second;
    bool same;
  };
  const SameCase cases[] = {
      {Name("GAME.EXE"), Name("GAME.EXE"), true},
      {Name("GAME.EXE"), (dir_.path() / "." / "GAME.EXE").string(), true},
      {Name("GAME.EXE"), Name("LINK.EXE"), true},
      {Name("GAME.EXE"), Name("OTHER.EXE"), false},
      {Name("GAME.EXE"), Name("NONE.EXE"), false},
      {Name("NONE.EXE"), Name("NONE.EXE"), false},
#ifdef _WIN32
      {Name("GAME.EXE"), Name("game.exe"), true},
#else
      {Name("GAME.EXE"), Name("game.exe"), fs::exists(dir_ / "game.exe")},
#endif
  };
  for (const SameCase& row : cases) {
    SCOPED_TRACE(row.first + " / " + row.second);
    EXPECT_EQ(Os().SameFile(row.first, row.second), row.same);
  }
}

// Show that the free space of the current drive is known.
TEST(OsLayerSpace, FreeSpaceOfTheCurrentDrive) { EXPECT_GT(platform::NativeOs().FreeSpace(), 0); }
