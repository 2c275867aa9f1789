// Runs a program file, or on POSIX hosts a piece of the test, in a child process working in a given directory.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct RunResult {
  std::string output;  // standard output, byte for byte
  int exitCode = -1;   // -1 when a signal ended the child
  std::string errors;  // RunBinary: standard error, byte for byte
};

// Runs the program file `binary` with `args` in `dir`; gives what it printed and its exit code.
RunResult RunBinary(const std::filesystem::path& dir, const std::string& binary, const std::vector<std::string>& args);

#ifndef _WIN32
// Runs `body` in a forked child working in `dir`; gives what it printed and
// its exit code: 0 when the body returns, whatever code it ends with otherwise.
RunResult RunInChild(const std::filesystem::path& dir, const std::function<void()>& body);

// In a child: replaces the process by the program file, or ends it with 127.
[[noreturn]] void ExecBinary(const std::string& binary, const std::vector<std::string>& args);

// In a child: the program file opened for ExecOpened, before the child gives
// up root; the ordinary user then starts it even when it lies in a folder
// only root may enter.
int OpenBinary(const std::string& binary);
[[noreturn]] void ExecOpened(int opened, const std::string& binary, const std::vector<std::string>& args);

// Starts the program file in `dir` with its output discarded; gives the
// child's process id, for the caller to signal and wait for.
int StartBinary(const std::filesystem::path& dir, const std::string& binary, const std::vector<std::string>& args);
#endif
