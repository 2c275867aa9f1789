// The services in use and the command-line words: the same on every OS.
#include "platform/platform.h"

namespace platform {
namespace {
Services* current = nullptr;
}  // namespace

Services& Os() { return current != nullptr ? *current : NativeOs(); }

void UseOs(Services* services) { current = services; }

// The C runtime has already split the command line into words (on Windows the
// Windows way: blanks separate words, quotes keep blanks in one).
std::vector<std::string> Arguments(int argc, char** argv) {
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i)
    if (argv[i][0] != '\0') words.emplace_back(argv[i]);
  return words;
}

}  // namespace platform
