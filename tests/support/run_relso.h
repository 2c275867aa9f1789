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

// The end of a successful in-place run of GAME.EXE.
inline const std::string ConvertedInPlace =
    "Renaming sourcefile:  GAME.EXE to  GAME.BAK\r\n"
    "Creating newfile:   GAME.EXE\r\n"
    "File successfully converted!\r\n"
    "\r\n"
    "Remember! Always first run  VUNTA.COM \r\n";

// The end of a run that found nothing to convert.
inline const std::string NothingFound =
    "No sound support found \r\n"
    "(or file already converted).\r\n"
    "Try another file.\r\n";
