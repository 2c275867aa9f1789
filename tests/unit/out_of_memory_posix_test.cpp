// Show that a run the heap cannot serve ends with "Not enough memory." and exit code 203, the source untouched.
#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <string>

#include "engine/conversion.h"
#include "engine/methods.h"
#include "support/expected_text.h"
#include "support/in_process.h"
#include "support/temp_dir.h"

namespace {

// The size of the allocation that fails; 0 while none is to fail. Set around a
// forked run only, so that the child inherits it.
std::size_t failingSize = 0;

}  // namespace

// The converter asks for its methods and its buffer with new (std::nothrow):
// in this test program those requests come here.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (failingSize != 0 && size == failingSize) return nullptr;
  try {
    return ::operator new(size);
  } catch (...) {
    return nullptr;
  }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  if (failingSize != 0 && size == failingSize) return nullptr;
  try {
    return ::operator new[](size);
  } catch (...) {
    return nullptr;
  }
}

TEST(OutOfMemory, EndsTheRunWithCode203) {
  struct Row {
    const char* name;
    std::size_t size;
    std::string expected;
    std::string listing;
  };
  const Row rows[] = {
      // Before the scan: nothing is written.
      {"the first method", sizeof(Method), Banner + "Not enough memory.\r\n", "GAME.EXE"},
      // The temporary file is made before the buffer, and deleted again.
      {"the buffer", PassBufferSize(2, ChunkSize, ChunksPerTransfer, 2), Banner + Progress(0) + "Not enough memory.\r\n", "GAME.EXE"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir dir;
    WriteBytes(dir / "GAME.EXE", "\xE6\x42");
    failingSize = row.size;
    RunResult run = RunInProcess(dir.path(), {"GAME.EXE"}, platform::NativeOs());
    failingSize = 0;
    EXPECT_EQ(run.exitCode, 203);
    EXPECT_EQ(run.output, row.expected);
    EXPECT_EQ(Listing(dir.path()), row.listing);
    EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), "\xE6\x42");
  }
}
