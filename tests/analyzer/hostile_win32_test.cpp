// Show that on Windows relso-scan leaves a MAK file it may not replace as it
// was, says why, and leaves no other file behind.
#include <gtest/gtest.h>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <functional>
#include <string>

#include "scan_support.h"

namespace {

const std::string OldMak = "; the user's own choice\r\nm1 -\r\n";

TEST(WindowsMak, AMakFileThatMayNotBeReplacedIsKept) {
  namespace fs = std::filesystem;
  const struct {
    const char* name;
    // Sets the MAK file up; what it gives back is undone after the run.
    std::function<std::function<void()>(const fs::path&)> hold;
    const char* reason;
  } rows[] = {
      {"read-only",
       [](const fs::path& mak) {
         fs::permissions(mak, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                         fs::perm_options::remove);
         return [mak] { fs::permissions(mak, fs::perms::owner_write, fs::perm_options::add); };
       },
       "the file is read-only"},
      {"held open by another program, sharing nothing",
       [](const fs::path& mak) {
         HANDLE held = CreateFileW(mak.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
         EXPECT_NE(held, INVALID_HANDLE_VALUE);
         return [held] { CloseHandle(held); };
       },
       "another program has the file open"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir dir;
    WriteBytes(dir / "T.COM", Tone);
    WriteBytes(dir / "T.MAK", OldMak);
    const std::function<void()> release = row.hold(dir / "T.MAK");
    const RunResult ran = RunBinary(dir.path(), ScanBinary, {"T.COM", "--brief", "--mak", "T.MAK"});
    release();
    EXPECT_EQ(ran.exitCode, 1);
    EXPECT_EQ(ran.errors, std::string("relso-scan: T.MAK: cannot be written (") + row.reason + ")\n");
    EXPECT_EQ(ReadBytes(dir / "T.MAK"), OldMak);
    EXPECT_EQ(Listing(dir.path()), "T.COM T.MAK");
  }
}

}  // namespace
