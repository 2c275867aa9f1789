// Show that names set up to mislead the renames, the deletion and the temporary
// file (a folder or a link under the backup's name, a link as relso!.tmp) cost
// the user nothing: the run ends or succeeds, and the invariant holds.
#include <gtest/gtest.h>

#include "reliability/scenarios.h"
#include "support/run_relso.h"
#include "support/temp_dir.h"

namespace {

struct HostileCase {
  const char* name;
  bool restore;                              // a restore of GAME.EXE, else an in-place run
  std::map<std::string, std::string> files;  // added to the run's own files
  std::map<std::string, std::string> links;
  std::vector<std::string> args;
  std::string dest;
  int exitCode;
  std::string lastLine;
};

}  // namespace

TEST(HostileNames, NeverCostTheOriginal) {
  const std::string converted = Converted(ProgramBytes(70'000));
  const HostileCase cases[] = {
      {"a folder under the backup's name", false, {{"GAME.BAK", DirectoryEntry}}, {}, {"GAME.EXE"}, "", 1,
       "Access denied.\r\n"},
      {"a dangling link under the backup's name", false, {{"GAME.BAK", "<unreadable>"}}, {{"GAME.BAK", "NOWHERE"}},
       {"GAME.EXE"}, "", 1, "Access denied.\r\n"},
      {"the backup's name a link to the source", false, {{"GAME.BAK", ProgramBytes(70'000)}},
       {{"GAME.BAK", "GAME.EXE"}}, {"GAME.EXE"}, "", 1, "Halting! \r\n"},
      {"a folder named relso!.tmp", false, {{"relso!.tmp", DirectoryEntry}}, {}, {"GAME.EXE"}, "", 1,
       "Access denied.\r\n"},
      {"relso!.tmp a link to another file", false, {{"relso!.tmp", "keep me\r\n"}}, {{"relso!.tmp", "KEEP.DAT"}},
       {"GAME.EXE"}, "", 0, "Remember! Always first run  VUNTA.COM \r\n"},
      {"the source a link to relso!.tmp", false, {{"relso!.tmp", "old"}, {"TMP.EXE", "old"}},
       {{"TMP.EXE", "relso!.tmp"}}, {"TMP.EXE"}, "", 1, "Halting!\r\n"},
      {"a folder as the destination", false, {{"OUT.EXE", DirectoryEntry}}, {}, {"GAME.EXE", "OUT"}, "OUT.EXE", 1,
       "Access denied.\r\n"},
      // Deleting the source would take the only copy with it, and the restored
      // name would be a link to itself.
      {"restore, the backup's name a link to the source", true, {{"GAME.BAK", converted}}, {{"GAME.BAK", "GAME.EXE"}},
       {"GAME.EXE", "/r"}, "", 1, "Halting!\r\n"},
      {"restore, the source a link to the backup", true, {{"GAME.EXE", ProgramBytes(70'000)}},
       {{"GAME.EXE", "GAME.BAK"}}, {"GAME.EXE", "/r"}, "", 1, "Halting!\r\n"},
      {"restore, a folder under the source's name", true, {{"GAME.EXE", DirectoryEntry}}, {}, {"GAME.EXE", "/r"}, "",
       1, "Halting!\r\n"},
  };
  for (const HostileCase& row : cases) {
    SCOPED_TRACE(row.name);
    Scenario scenario = row.restore ? Restore(70'000) : InPlace(70'000);
    scenario.readOnly.clear();
    scenario.args = row.args;
    scenario.dest = row.dest;
    for (const auto& [name, bytes] : row.files) scenario.files[name] = bytes;
    scenario.links = row.links;
    TempDir dir;
    Populate(dir.path(), scenario);
    const RunResult run = RunRelso(dir.path(), scenario.args);
    EXPECT_EQ(run.exitCode, row.exitCode);
    EXPECT_TRUE(run.output.ends_with(row.lastLine)) << run.output;
    ExpectInvariant(scenario, TakeSnapshot(dir.path()));
  }
}
