// The driver: program entry, command line and the sequence of a run.
#pragma once

#include <string>
#include <vector>

// Runs the converter on the words of the command line and gives the exit code
// of a run that reaches its end; every other run ends inside.
int RunProgram(const std::vector<std::string>& words);

// Frees the method list and puts every program-wide value back to its start.
void ResetProgram();

// Reads the command line into the run flags and file names; returns only when
// an existing source was named.
void ParseArguments(const std::vector<std::string>& words);
void HandleSwitch(const std::string& argument);
void ShowUsage();
