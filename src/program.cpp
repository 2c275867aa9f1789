// Program-wide state of one run, the exit codes, and the console helpers every part prints with.
#include "program.h"

#include <charconv>

#include "platform/platform.h"

ProgramState Program;

void EndWithLine(std::string_view line, int code) {
  PrintLine(line);
  EndProgram(code);
}

void NotEnoughMemory() {
  // Said once, even if the clean-up on the way out runs short as well.
  static bool said = false;
  if (!said) {
    said = true;
    Print("Not enough memory.\r\n");
  }
  EndProgram(ExitNoMemory);
}

void Print(std::string_view text) { platform::Os().WriteConsole(text); }

void PrintLine(std::string_view text) {
  std::string line(text);
  line += "\r\n";
  Print(line);
}

std::string Padded(std::int64_t value, int width) {
  char digits[24];
  auto result = std::to_chars(digits, digits + sizeof digits, value);
  std::string_view number(digits, static_cast<std::size_t>(result.ptr - digits));
  std::string text;
  if (number.size() < static_cast<std::size_t>(width)) text.assign(static_cast<std::size_t>(width) - number.size(), ' ');
  text += number;
  return text;
}

std::string Cut(std::string_view text, std::size_t max) { return std::string(text.substr(0, max)); }
