// Program-wide state of one run, the exit codes, and the console helpers every part prints with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitNoMemory = 203;

// Maximum lengths of the program's strings; a longer value keeps its first characters.
inline constexpr std::size_t NameMax = 79;
inline constexpr std::size_t BackupNameMax = 255;
inline constexpr std::size_t ExtMax = 4;
inline constexpr std::size_t MessageMax = 255;

inline constexpr std::string_view TempName = "relso!.tmp";

struct Method;

struct ProgramState {
  // RunFlags
  bool TestOnly = false;
  bool ReConvert = false;
  bool LowOnly = false;
  bool MakGiven = false;
  bool InPlace = false;

  std::string SourceName;
  std::string DestName;
  std::string MakName;
  std::string BackupName;
  std::string DefaultExt;
  std::int64_t SourceSize = 0;

  std::int64_t LastFoundSize = 0;

  // Owned by the engine, which frees it; the core only keeps it with the rest.
  Method* MethodList = nullptr;
  bool SelectSense = false;
  int SpinnerIndex = 1;
};

extern ProgramState Program;

// Ends the program with the exit code; never returns.
[[noreturn]] void EndProgram(int code);
// Prints the line, then ends the program with the exit code.
[[noreturn]] void EndWithLine(std::string_view line, int code);
// "Not enough memory." and exit code 203: the heap could not give what the run needs.
[[noreturn]] void NotEnoughMemory();

// Console output, unbuffered. Lines end in CR LF.
void Print(std::string_view text);
void PrintLine(std::string_view text = {});

// A decimal number right-aligned in a field of at least `width` characters, never cut.
std::string Padded(std::int64_t value, int width);

// The first `max` characters of `text`.
std::string Cut(std::string_view text, std::size_t max);
