// The standard streams as relso-scan needs them (POSIX).
#include "platform/terminal.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

bool ErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

QuietStdout::QuietStdout() : saved_(dup(STDOUT_FILENO)) {
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0) return;
  dup2(null, STDOUT_FILENO);
  close(null);
}

QuietStdout::~QuietStdout() {
  if (saved_ < 0) {
    close(STDOUT_FILENO);
    return;
  }
  dup2(saved_, STDOUT_FILENO);
  close(saved_);
}

}  // namespace platform
