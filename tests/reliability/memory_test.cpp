// Show that memory running out at any allocation of a run, in a string as much
// as in a method record or the buffer, ends the run with "Not enough memory."
// and exit code 203, never an abort, and leaves the user's file whole.
//
// This file replaces the global allocation functions of the test program with
// ones that can be made to fail from a chosen allocation of a forked run on.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "program.h"
#include "reliability/scenarios.h"
#include "support/in_process.h"
#include "support/temp_dir.h"

namespace {

// Shared with the forked runs, so that the counts come back.
struct Allocations {
  pid_t parent = 0;  // counting happens only in its children while it is set
  long counted = 0;
  long failFrom = 0;  // 0: none fails
};

Allocations* shared = nullptr;

void* Allocate(std::size_t size) {
  if (shared != nullptr && shared->parent != 0 && getpid() != shared->parent) {
    ++shared->counted;
    if (shared->failFrom != 0 && shared->counted >= shared->failFrom) return nullptr;
  }
  return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

// These allocation functions are the pair of malloc and free on purpose; GCC
// sees the free of a new-ed pointer where the two meet after inlining.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  for (;;) {
    if (void* memory = Allocate(size)) return memory;
    std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace {

struct CountedOutcome {
  RunResult run;
  Snapshot after;
};

// One run of the scenario, its allocations counted and, from `failFrom` on, failing.
CountedOutcome RunCounted(const Scenario& scenario, long failFrom) {
  TempDir dir;
  Populate(dir.path(), scenario);
  FaultyOs os;
  shared->counted = 0;
  shared->failFrom = failFrom;
  shared->parent = getpid();
  RunResult run = RunInProcess(dir.path(), scenario.args, os);
  shared->parent = 0;
  return {run, TakeSnapshot(dir.path())};
}

}  // namespace

TEST(Memory, EveryAllocationOfEveryRunFailsOnce) {
  void* memory = mmap(nullptr, sizeof(Allocations), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(memory, MAP_FAILED);
  shared = new (memory) Allocations;
  const std::string line = "Not enough memory.\r\n";
  long failed = 0;
  for (const Scenario& scenario : AllScenarios(70'000)) {
    SCOPED_TRACE(scenario.name);
    const CountedOutcome baseline = RunCounted(scenario, 0);
    ASSERT_EQ(baseline.run.exitCode, 0) << baseline.run.output;
    const long allocations = shared->counted;
    ASSERT_GT(allocations, 0);
    for (long nth = 1; nth <= allocations; ++nth) {
      SCOPED_TRACE("allocation #" + std::to_string(nth));
      const CountedOutcome got = RunCounted(scenario, nth);
      ++failed;
      ASSERT_EQ(got.run.exitCode, ExitNoMemory) << got.run.output;
      ASSERT_GE(got.run.output.size(), line.size());
      EXPECT_EQ(got.run.output.substr(got.run.output.size() - line.size()), line);
      // Up to the failure the run printed what a run without it prints.
      const std::string before = got.run.output.substr(0, got.run.output.size() - line.size());
      EXPECT_EQ(baseline.run.output.substr(0, before.size()), before);
      ExpectInvariant(scenario, got.after);
      ExpectNoPartialTemp(scenario, got.after);
    }
  }
  shared = nullptr;
  munmap(memory, sizeof(Allocations));
  std::printf("[ FIGURES  ] allocations failed: %ld\n", failed);
  RecordProperty("allocations_failed", static_cast<int>(failed));
}
