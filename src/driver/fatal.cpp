// The fatal-error ending: one line of error, one of halting, and the exit code.
#include "driver/fatal.h"

#include <string>

#include "program.h"

void FatalError(std::string_view text, int code) {
  PrintLine(Cut("Error: " + std::string(text), MessageMax));
  EndWithLine("Halting!", code);
}
