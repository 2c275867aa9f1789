// The driver: program entry, command line, file names and the fatal-error reporter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Runs the converter on the words of the command line and gives the exit code
// of a run that reaches its end; every other run ends inside.
int RunProgram(const std::vector<std::string>& words);

// Prints "Error: " + text and "Halting!", then ends the program.
[[noreturn]] void FatalError(std::string_view text, int code);

// Reads the command line into the run flags and file names; returns only when
// an existing source was named.
void ParseArguments(const std::vector<std::string>& words);
void HandleSwitch(const std::string& argument);
void ShowUsage();

// The last dot of the name's last component and up to three characters after
// it, upper-cased; empty when that component has no dot.
std::string ExtensionOf(std::string_view name);
// The name up to the last dot of its last component; the whole name without one.
std::string BaseNameOf(std::string_view name);
