// The main sequence of a run and the fatal-error reporter.
#include "driver/driver.h"
#include "engine/conversion.h"
#include "engine/methods.h"
#include "program.h"
#include "restore/restore.h"

void FatalError(std::string_view text, int code) {
  PrintLine(Cut("Error: " + std::string(text), MessageMax));
  PrintLine("Halting!");
  EndProgram(code);
}

int RunProgram(const std::vector<std::string>& words) {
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
