// Runs a program file, or on POSIX hosts a piece of the test, in a child process working in a given directory.
#include "support/child_process.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <functional>
#include <stdexcept>
#ifdef _WIN32
#include <thread>
#endif

#ifdef _WIN32

namespace {

// One argument quoted so that the C runtime's splitting gives it back unchanged.
std::string Quoted(const std::string& arg) {
  std::string text = "\"";
  std::size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are doubled, and the quote escaped.
    text.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    text += c;
  }
  text.append(backslashes * 2, '\\');
  return text + "\"";
}

// The arguments are UTF-8; Windows takes them in UTF-16, so no name meets the ANSI code page.
std::wstring Wide(const std::string& text) {
  std::wstring wide(text.size(), L'\0');
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                       static_cast<int>(wide.size()));
  wide.resize(static_cast<std::size_t>(size > 0 ? size : 0));
  return wide;
}

// Everything that arrives through the pipe until its writers are gone.
void ReadAll(HANDLE readEnd, std::string& text) {
  char chunk[4096];
  DWORD got = 0;
  while (ReadFile(readEnd, chunk, sizeof chunk, &got, nullptr) && got > 0) text.append(chunk, got);
  CloseHandle(readEnd);
}

}  // namespace

RunResult RunBinary(const std::filesystem::path& dir, const std::string& binary, const std::vector<std::string>& args) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  HANDLE errorReadEnd = nullptr;
  HANDLE errorWriteEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) throw std::runtime_error("CreatePipe");
  if (!CreatePipe(&errorReadEnd, &errorWriteEnd, &inherit, 0)) throw std::runtime_error("CreatePipe");
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(errorReadEnd, HANDLE_FLAG_INHERIT, 0);

  std::string commandLine = Quoted(binary);
  for (const std::string& arg : args) commandLine += " " + Quoted(arg);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = errorWriteEnd;
  PROCESS_INFORMATION child{};
  const std::wstring directory = dir.wstring();
  const std::wstring wideBinary = Wide(binary);
  std::wstring wideCommandLine = Wide(commandLine);
  BOOL started = CreateProcessW(wideBinary.c_str(), wideCommandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                directory.c_str(), &startup, &child);
  CloseHandle(writeEnd);
  CloseHandle(errorWriteEnd);
  if (!started) {
    CloseHandle(readEnd);
    CloseHandle(errorReadEnd);
    throw std::runtime_error("CreateProcess " + std::to_string(GetLastError()));
  }
  RunResult result;
  // Both pipes at once: a child that fills one while the other is read would wait for ever.
  std::thread errors(ReadAll, errorReadEnd, std::ref(result.errors));
  ReadAll(readEnd, result.output);
  errors.join();
  WaitForSingleObject(child.hProcess, INFINITE);
  DWORD code = 0;
  if (GetExitCodeProcess(child.hProcess, &code)) result.exitCode = static_cast<int>(code);
  CloseHandle(child.hProcess);
  CloseHandle(child.hThread);
  return result;
}

#else

namespace {

// Forks a child whose standard output is `output` and that runs `body` in
// `dir`; `unused` is closed in the child. The child ends with 0 when the body returns.
pid_t Start(const std::filesystem::path& dir, const std::function<void()>& body, int output, int unused) {
  // What this process has buffered must not be printed a second time by the child.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork");
  if (child == 0) {
    dup2(output, STDOUT_FILENO);
    close(output);
    if (unused >= 0) close(unused);
    if (chdir(dir.c_str()) != 0) _exit(127);
    body();
    _exit(0);
  }
  return child;
}

}  // namespace

void ExecBinary(const std::string& binary, const std::vector<std::string>& args) {
  ExecOpened(OpenBinary(binary), binary, args);
}

int OpenBinary(const std::string& binary) { return open(binary.c_str(), O_RDONLY | O_CLOEXEC); }

void ExecOpened(int opened, const std::string& binary, const std::vector<std::string>& args) {
  std::vector<char*> argv{const_cast<char*>(binary.c_str())};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  if (opened >= 0) fexecve(opened, argv.data(), environ);
  _exit(127);
}

RunResult RunInChild(const std::filesystem::path& dir, const std::function<void()>& body) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe");
  const pid_t child = Start(dir, body, pipeEnds[1], pipeEnds[0]);
  close(pipeEnds[1]);
  RunResult result;
  char chunk[4096];
  for (ssize_t got; (got = read(pipeEnds[0], chunk, sizeof chunk)) > 0;)
    result.output.append(chunk, static_cast<std::size_t>(got));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

RunResult RunBinary(const std::filesystem::path& dir, const std::string& binary, const std::vector<std::string>& args) {
  // Standard error goes to an unnamed file, read once the child has ended: no pipe to fill up.
  std::FILE* errors = std::tmpfile();
  if (errors == nullptr) throw std::runtime_error("tmpfile");
  RunResult result = RunInChild(dir, [&] {
    dup2(fileno(errors), STDERR_FILENO);
    ExecBinary(binary, args);
  });
  std::rewind(errors);
  char chunk[4096];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, errors)) > 0;) result.errors.append(chunk, got);
  std::fclose(errors);
  return result;
}

int StartBinary(const std::filesystem::path& dir, const std::string& binary, const std::vector<std::string>& args) {
  const int null = open("/dev/null", O_WRONLY);
  if (null < 0) throw std::runtime_error("/dev/null");
  const pid_t child = Start(dir, [&] { ExecBinary(binary, args); }, null, -1);
  close(null);
  return child;
}

#endif
