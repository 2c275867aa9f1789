// Show that a failure of any OS call, at any point of a run, ends the run with
// that call's DOS line and leaves the user's file whole, every file's mode as
// it was, and no partial relso!.tmp of an in-place run behind.
#include <gtest/gtest.h>

#include <cstdio>

#include "reliability/scenarios.h"
#include "support/in_process.h"
#include "support/temp_dir.h"

namespace {

struct Outcome {
  RunResult run;
  Snapshot after;
  Modes modesBefore, modesAfter;
};

Outcome RunScenario(const Scenario& scenario, FaultyOs& os) {
  TempDir dir;
  Populate(dir.path(), scenario);
  Modes before = TakeModes(dir.path());
  RunResult run = RunInProcess(dir.path(), scenario.args, os);
  return {run, TakeSnapshot(dir.path()), before, TakeModes(dir.path())};
}

// The ways one call is made to fail: DOS codes with lines of both forms (a
// refusal, another drive), and for reads and writes a short transfer (the file
// shrank, the disk filled up).
std::vector<Fault> FaultsFor(Call call, int nth) {
  std::vector<Fault> faults;
  for (int code : {platform::DosAccessDenied, platform::DosNotSameDevice}) faults.push_back({call, nth, code});
  if (call == Call::Read || call == Call::Write) faults.push_back({call, nth, 0, true});
  return faults;
}

int ExpectedCode(const Fault& fault) {
  if (!fault.shortTransfer) return fault.code;
  return fault.call == Call::Read ? platform::DosReadFault : platform::DosDiskFull;
}

// What the run printed and how it ended, judged against the run without a fault.
void ExpectOutcome(const Fault& fault, const Outcome& baseline, const Outcome& got) {
  ASSERT_NE(got.run.exitCode, -1) << "the run crashed";
  const bool sameAsBaseline = got.run.exitCode == baseline.run.exitCode && got.run.output == baseline.run.output;
  switch (fault.call) {
    case Call::FindFirst:
      // A failed search only means "not found"; the invariant judges the rest.
      EXPECT_TRUE(got.run.exitCode == 0 || got.run.exitCode == 1) << got.run.exitCode;
      return;
    case Call::Lock:
      // A lock refused as held elsewhere, met by the final clean-up, only spares that file.
      if (fault.code == platform::DosAccessDenied && got.run.exitCode == 0) {
        EXPECT_EQ(got.run.output, baseline.run.output);
        return;
      }
      break;
    case Call::FlushDirectory:
      // It comes after the renames, which are done: the run ends as without it.
      EXPECT_TRUE(sameAsBaseline) << got.run.output;
      EXPECT_EQ(got.after, baseline.after);
      return;
    case Call::FreeSpace:
      // A drive that cannot tell its free space refuses every run that writes.
      EXPECT_TRUE(sameAsBaseline || (got.run.exitCode == 1 && got.run.output.ends_with("Halting! \r\n")))
          << got.run.output;
      return;
    default:
      break;
  }
  // A MAK file, and the end of the source, are read in pieces of any size: a short piece changes nothing.
  if (fault.call == Call::Read && fault.shortTransfer && sameAsBaseline && got.after == baseline.after) return;
  EXPECT_EQ(got.run.exitCode, 1);
  const std::string line = DosLine(ExpectedCode(fault));
  ASSERT_TRUE(got.run.output.ends_with(line)) << got.run.output;
  // Up to the failure the run printed what a run without it prints.
  const std::string before = got.run.output.substr(0, got.run.output.size() - line.size());
  EXPECT_EQ(baseline.run.output.substr(0, before.size()), before);
}

}  // namespace

TEST(FaultMatrix, EveryCallOfEveryRunFailsOnceAndTheFileSurvives) {
  int injected = 0;
  // Three transfers of at most 256,000 bytes: the first, a middle and the last read and write.
  for (const Scenario& scenario : AllScenarios(600'000)) {
    SCOPED_TRACE(scenario.name);
    SharedFaultyOs counting;
    const Outcome baseline = RunScenario(scenario, *counting);
    ASSERT_EQ(baseline.run.exitCode, 0) << baseline.run.output;
    ExpectInvariant(scenario, baseline.after);
    ExpectModes(scenario, baseline.modesBefore, baseline.after, baseline.modesAfter);

    for (int kind = 0; kind < static_cast<int>(Call::Count); ++kind) {
      const auto call = static_cast<Call>(kind);
      for (int nth = 1; nth <= counting->Calls(call); ++nth) {
        for (const Fault& fault : FaultsFor(call, nth)) {
          SCOPED_TRACE(std::string(CallName(call)) + " #" + std::to_string(nth) + " code " +
                       std::to_string(fault.code) + (fault.shortTransfer ? " short" : ""));
          SharedFaultyOs os;
          os->fault = fault;
          const Outcome got = RunScenario(scenario, *os);
          ++injected;
          ASSERT_GE(os->Calls(call), nth) << "the run took another road before the fault";
          ExpectOutcome(fault, baseline, got);
          ExpectInvariant(scenario, got.after);
          ExpectNoPartialTemp(scenario, got.after);
          ExpectModes(scenario, got.modesBefore, got.after, got.modesAfter);
        }
      }
    }
  }
  std::printf("[ FIGURES  ] faults injected: %d\n", injected);
  RecordProperty("faults_injected", injected);
}
