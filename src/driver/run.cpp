// The main sequence of a run, and the reset that puts its state back.
#include <new>

#include "driver/driver.h"
#include "engine/conversion.h"
#include "engine/methods.h"
#include "program.h"
#include "restore/restore.h"

void ResetProgram() {
  FreeMethodList();
  Program = ProgramState{};
}

int RunProgram(const std::vector<std::string>& words) {
  // A failed allocation anywhere, in a string too, ends the run with its line and 203.
  std::set_new_handler(NotEnoughMemory);
  PrintLine("Relso, covoxing utility   ver. 1.0 ");
  PrintLine("Turns PC-speaker sound into Covox sound calls.");
  PrintLine();
  FreeMethodList();
  ParseArguments(words);
  if (Program.ReConvert) ReConvertBack();
  BuildBuiltInMethods();
  ReverseMethodList();
  if (Program.MakGiven)
    ReadMakFile();
  else if (Program.LowOnly)
    ApplyLowConversion();
  PreflightChecks();
  Print("  Runing...\r");
  ConversionPass();
  ReportResults();
  return ExitSuccess;
}
