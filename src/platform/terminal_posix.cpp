// Whether relso-scan's standard error is a terminal (POSIX).
#include "platform/terminal.h"

#include <unistd.h>

namespace platform {

bool ErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

}  // namespace platform
