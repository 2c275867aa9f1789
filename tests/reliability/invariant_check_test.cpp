// Show that the invariant check itself sees a lost or changed file, so that a passing matrix means something.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

#include "reliability/scenarios.h"

namespace {

// One corruption of a finished run's directory: `change` edits a copy of the pre-run files, and
// `scenario` picks which of the two scenarios that copy comes from.
struct Breach {
  const char* name;
  const char* scenario;  // "in place" or "restore"
  std::function<void(Snapshot&)> change;
};

// How many failures the check reports, kept out of this test's own result.
int Breaches(const Scenario& scenario, const Snapshot& after) {
  ::testing::TestPartResultArray results;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    // The fake reporter takes only failures raised on this thread while it lives, so the check
    // runs inside this block and its failures land in `results` instead of failing this test.
    ExpectInvariant(scenario, after);
  }
  // This counts failed checks, not breaches, so one change can count more than once.
  return results.size();
}

}  // namespace

TEST(InvariantCheck, SeesEveryKindOfBreach) {
  const Scenario inPlace = InPlace(1000), restore = Restore(1000);
  const Breach breaches[] = {
      {"source converted, no backup", "in place", [&](Snapshot& s) { s["GAME.EXE"] = inPlace.converted; }},
      {"source gone, no backup", "in place", [](Snapshot& s) { s.erase("GAME.EXE"); }},
      {"source emptied", "in place", [](Snapshot& s) { s["GAME.EXE"].clear(); }},
      {"backup partial", "in place",
       [&](Snapshot& s) { s["GAME.BAK"] = inPlace.files.at("GAME.EXE").substr(0, 10); }},
      {"bystander changed", "in place", [](Snapshot& s) { s["KEEP.DAT"] = "x"; }},
      {"bystander gone", "in place", [](Snapshot& s) { s.erase("KEEP.DAT"); }},
      {"stray file", "in place", [](Snapshot& s) { s["GAME.$$$"] = ""; }},
      {"backup gone, converted file kept", "restore", [](Snapshot& s) { s.erase("GAME.BAK"); }},
      {"both gone", "restore",
       [](Snapshot& s) {
         s.erase("GAME.BAK");
         s.erase("GAME.EXE");
       }},
  };
  for (const Breach& breach : breaches) {
    SCOPED_TRACE(breach.name);
    // Any text but "restore" selects the in-place scenario.
    const Scenario& scenario = std::string(breach.scenario) == "restore" ? restore : inPlace;
    // The pre-run files alone pass the check, so any failure counted comes from the one change
    // below.
    Snapshot after = scenario.files;
    breach.change(after);
    // In place, a converted source with no backup fails twice: the original is under neither name,
    // and the source changed while no backup holds the original.
    EXPECT_GT(Breaches(scenario, after), 0);
  }
}

TEST(InvariantCheck, AcceptsEveryStateOfAnInPlaceRun) {
  const Scenario scenario = InPlace(1000);
  const std::string& original = scenario.files.at("GAME.EXE");
  Snapshot untouched = scenario.files;
  Snapshot renamed = scenario.files;
  // This is the state once the source has been renamed to the backup and the converted bytes sit
  // in relso!.tmp, a name the check exempts.
  renamed.erase("GAME.EXE");
  renamed["GAME.BAK"] = original;
  renamed["relso!.tmp"] = scenario.converted;
  Snapshot done = renamed;
  done.erase("relso!.tmp");
  done["GAME.EXE"] = scenario.converted;
  for (const Snapshot& after : {untouched, renamed, done}) EXPECT_EQ(Breaches(scenario, after), 0);
}
