// Runs the whole converter inside a child process of the test, on an OS layer of the test's choice.
#include "support/in_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "driver/driver.h"
#include "program.h"

RunResult RunInProcess(const std::filesystem::path& dir, const std::vector<std::string>& args,
                       platform::Services& os) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe");
  pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    if (chdir(dir.c_str()) != 0) _exit(127);
    ResetProgram();
    platform::UseOs(&os);
    std::exit(RunProgram(args));
  }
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
