// What the program prints, as the tests expect it byte for byte: banner, usage, progress, counts and endings.
#pragma once

#include <string>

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

// The line of /l, before the progress.
inline const std::string LowOnly = " Low Convertion only.\r\n";

// "  Runing..." and the spinner after it: `steps` steps (one per chunk and
// method scanned), each a glyph of - \ | / in turn and a CR.
inline std::string Progress(int steps) {
  static const char glyphs[] = {'-', '\\', '|', '/'};
  std::string text = "  Runing...\r";
  for (int step = 0; step < steps; ++step) text += std::string{glyphs[step % 4], '\r'};
  return text;
}

// The count line of each method, the total of changed bytes (two per
// occurrence, right-aligned in four places) and the blank line after them.
inline std::string Counts(long method1, long method2, long method3) {
  std::string text;
  int number = 0;
  for (long count : {method1, method2, method3})
    text += "Metod: " + std::to_string(++number) + "   Change No. " + std::to_string(count) + "\r\n";
  std::string total = std::to_string(2 * (method1 + method2 + method3));
  if (total.size() < 4) total.insert(0, 4 - total.size(), ' ');
  return text + "Total changed bytes:" + total + "\r\n\r\n";
}

// The endings of a run, after its counts.

// A test-only run.
inline const std::string SimulationOnly = "Simulation ONLY!\r\n";

// The converted copy written under `dest` (named, or the source's name after an in-place run).
inline std::string Created(const std::string& dest) {
  return "Creating newfile:   " + dest +
         "\r\n"
         "File successfully converted!\r\n"
         "\r\n"
         "Remember! Always first run  VUNTA.COM \r\n";
}

// An in-place run: the source renamed to its backup, the converted copy put under the source's name.
inline std::string ConvertedInPlace(const std::string& source = "GAME.EXE", const std::string& backup = "GAME.BAK") {
  return "Renaming sourcefile:  " + source + " to  " + backup + "\r\n" + Created(source);
}

// No speaker access to convert, and no IN AL,61h either.
inline const std::string NothingFound =
    "No sound support found \r\n"
    "(or file already converted).\r\n"
    "Try another file.\r\n";

// Nothing to convert, yet IN AL,61h found: the same ending without "(or file already converted).".
inline const std::string OnlyMethod3Found =
    "No sound support found \r\n"
    "Try another file.\r\n";

// A restore (/r): the converted file deleted, its backup renamed back.
inline std::string Restored(const std::string& source = "GAME.EXE", const std::string& backup = "GAME.BAK") {
  return "Deleting: " + source + "\r\nRenaming: " + backup + " to " + source +
         "\r\n"
         "File successfully ReConverted Back!\r\n";
}
