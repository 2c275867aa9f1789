// Runs the whole converter inside a child process of the test, on an OS layer of the test's choice.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/child_process.h"

// Forks; the child resets the program state, works in `dir` on `os` and runs
// the converter on `args`. Gives what it printed and its exit code.
RunResult RunInProcess(const std::filesystem::path& dir, const std::vector<std::string>& args,
                       platform::Services& os);
