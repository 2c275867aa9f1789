// Show that a run killed at any moment, between any two OS calls or at random
// times, leaves the user's file whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <thread>

#include "reliability/scenarios.h"
#include "support/child_process.h"
#include "support/in_process.h"
#include "support/temp_dir.h"

namespace {

constexpr std::size_t SeveralMegabytes = 3'000'000;

// How long one whole run takes here (the quickest of three), so that the kills fall all over it.
std::chrono::microseconds RunTime(const Scenario& scenario) {
  auto quickest = std::chrono::microseconds::max();
  for (int round = 0; round < 3; ++round) {
    TempDir dir;
    Populate(dir.path(), scenario);
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    waitpid(StartBinary(dir.path(), RELSO_BINARY, scenario.args), &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    quickest = std::min(quickest, std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start));
  }
  return quickest;
}

}  // namespace

TEST(Kill, BeforeEveryCallOfEveryRun) {
  // Three transfers of at most 256,000 bytes: the first, a middle and the last read and write.
  std::vector<Scenario> scenarios = AllScenarios(600'000);
  scenarios.push_back(InPlace(SeveralMegabytes));
  scenarios.push_back(Restore(SeveralMegabytes));
  int kills = 0;
  for (Scenario& scenario : scenarios) {
    scenario.name += ", " + std::to_string(OriginalBytes(scenario).size()) + " bytes";
    SCOPED_TRACE(scenario.name);
    SharedFaultyOs counting;
    {
      TempDir dir;
      Populate(dir.path(), scenario);
      ASSERT_EQ(RunInProcess(dir.path(), scenario.args, *counting).exitCode, 0);
    }
    for (int kind = 0; kind < static_cast<int>(Call::Count); ++kind) {
      const auto call = static_cast<Call>(kind);
      for (int nth = 1; nth <= counting->Calls(call); ++nth) {
        // Before the call, and for reads and writes also halfway through one.
        for (bool halfway : {false, true}) {
          if (halfway && call != Call::Read && call != Call::Write) continue;
          SCOPED_TRACE(std::string(CallName(call)) + " #" + std::to_string(nth) + (halfway ? " halfway" : ""));
          SharedFaultyOs os;
          os->fault = Fault{call, nth, 0, halfway, true};
          TempDir dir;
          Populate(dir.path(), scenario);
          const Modes before = TakeModes(dir.path());
          const RunResult run = RunInProcess(dir.path(), scenario.args, *os);
          ++kills;
          EXPECT_EQ(run.exitCode, -1) << "not killed: " << run.output;
          const Snapshot after = TakeSnapshot(dir.path());
          ExpectInvariant(scenario, after);
          ExpectModes(scenario, before, after, TakeModes(dir.path()));
        }
      }
    }
  }
  std::printf("[ FIGURES  ] kills between calls: %d\n", kills);
  RecordProperty("kills_between_calls", kills);
}

TEST(Kill, AtRandomMomentsOfTheRealProgram) {
  constexpr int RunsPerScenario = 100;
  std::mt19937 random(7u);
  int allKills = 0;
  for (const Scenario& scenario : {InPlace(SeveralMegabytes), Restore(SeveralMegabytes)}) {
    SCOPED_TRACE(scenario.name);
    int kills = 0, finished = 0;
    // Delays up to a little more than a whole run: a few land after the end.
    const auto span = RunTime(scenario) * 6 / 5;
    for (int attempt = 0; attempt < RunsPerScenario; ++attempt) {
      TempDir dir;
      Populate(dir.path(), scenario);
      const auto draw = random() % static_cast<std::uint64_t>(span.count() + 1);
      const std::chrono::microseconds delay(static_cast<std::int64_t>(draw));
      SCOPED_TRACE("kill after " + std::to_string(delay.count()) + " us");
      const pid_t child = StartBinary(dir.path(), RELSO_BINARY, scenario.args);
      std::this_thread::sleep_for(delay);
      kill(child, SIGKILL);
      int status = 0;
      waitpid(child, &status, 0);
      if (WIFSIGNALED(status))
        ++kills;
      else
        ++finished;
      ExpectInvariant(scenario, TakeSnapshot(dir.path()));
    }
    std::printf("[ FIGURES  ] random kills, %s: %d killed, %d finished first\n", scenario.name.c_str(), kills, finished);
    allKills += kills;
  }
  RecordProperty("random_kills", allKills);
}
