// Runs the built relso in a directory and captures everything it prints.
#include "support/run_relso.h"

RunResult RunRelso(const std::filesystem::path& dir, const std::vector<std::string>& args) {
  return RunBinary(dir, RELSO_BINARY, args);
}
