// Program-wide state of one run, the exit codes, and the console helpers every part prints with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitNoMemory = 203;

// Names are kept whole; only a message line is cut, and only where it is shown.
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

  // The open, locked relso!.tmp of an in-place run, from its creation until it
  // is put in place or deleted; -1 when there is none.
  int HeldTemp = -1;
  // The destination named on the command line, open and locked from its
  // creation until the run has reported, so that no other run takes it for a
  // leftover relso!.tmp; -1 when there is none.
  int HeldDest = -1;

  // Owned by the engine, which frees it; the core only keeps it with the rest.
  Method* MethodList = nullptr;
  bool SelectSense = false;
  int SpinnerIndex = 1;
};

extern ProgramState Program;

// Ends the program with the exit code; never returns. A temporary file the run
// still holds is deleted first: a failed run leaves no partial one behind.
[[noreturn]] void EndProgram(int code);
// Prints the line, then ends the program with the exit code.
[[noreturn]] void EndWithLine(std::string_view line, int code);
// "Not enough memory." and exit code 203: the heap could not give what the run
// needs. Asks the heap for nothing, so it also serves as the new-handler.
[[noreturn]] void NotEnoughMemory();

// Console output, unbuffered. Lines end in CR LF.
void Print(std::string_view text);
void PrintLine(std::string_view text = {});

// A decimal number right-aligned in a field of at least `width` characters, never cut.
std::string Padded(std::int64_t value, int width);

// The first `max` characters of `text`.
std::string Cut(std::string_view text, std::size_t max);
