// Runs the built relso in a directory and captures everything it prints.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct RunResult {
  std::string output;  // standard output, byte for byte
  int exitCode = -1;
};

RunResult RunRelso(const std::filesystem::path& dir, const std::vector<std::string>& args);

// The three banner lines every run starts with.
inline const std::string Banner =
    "Relso, covoxing utility   ver. 1.0 \r\n"
    "Turns PC-speaker sound into Covox sound calls.\r\n"
    "\r\n";

// The usage text.
inline const std::string Usage =
    "Usage:\r\n"
    "RELSO source.ext [dest[.ext]] [/s]\r\n"
    "/t - Test only, No write\r\n"
    "/l - Low Convertion only\r\n"
    "/r - ReConvert Back\r\n"
    "\r\n";
