// The fatal-error ending of the driver, shared with the restore.
#pragma once

#include <string_view>

// Prints "Error: " + text and "Halting!", then ends the program.
[[noreturn]] void FatalError(std::string_view text, int code);
