// The standard streams as relso-scan needs them: whether stderr is a terminal, and stdout silenced for a while.
#pragma once

namespace platform {

bool ErrorIsTerminal();

// While one lives, what the whole process writes to its standard output goes
// nowhere: for output of the converter's core (its spinner) that is not for
// relso-scan's reader. Its callers take turns and print nothing meanwhile.
class QuietStdout {
 public:
  QuietStdout();
  ~QuietStdout();
  QuietStdout(const QuietStdout&) = delete;
  QuietStdout& operator=(const QuietStdout&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace platform
