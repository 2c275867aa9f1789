// Runs the built relso in a directory and captures everything it prints.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/child_process.h"

RunResult RunRelso(const std::filesystem::path& dir, const std::vector<std::string>& args);
