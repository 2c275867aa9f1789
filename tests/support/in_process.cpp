// Runs the whole converter inside a child process of the test, on an OS layer of the test's choice.
#include "support/in_process.h"

#include <cstdlib>

#include "driver/driver.h"

RunResult RunInProcess(const std::filesystem::path& dir, const std::vector<std::string>& args,
                       platform::Services& os) {
  return RunInChild(dir, [&] {
    ResetProgram();
    platform::UseOs(&os);
    std::exit(RunProgram(args));
  });
}
