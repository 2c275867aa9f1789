// The command line: switches, the MAK file, the source and the destination.
#include <cstddef>

#include "driver/driver.h"
#include "driver/fatal.h"
#include "driver/names.h"
#include "fileio/fileio.h"
#include "platform/platform.h"
#include "program.h"

namespace {

constexpr std::size_t MaxArguments = 5;

struct ArgumentSlot {
  std::string text;
  bool consumed = false;
};

bool IsSwitch(const std::string& argument) {
  return (argument[0] == '-' || argument[0] == '/') && !platform::IsPathWord(argument);
}

void TakeMakName(const std::string& slot) {
  if (Program.MakGiven) {
    PrintLine("Duplicate makfile statement:  " + slot + " ,ignore ");
  } else if (FileExists(slot)) {
    Program.MakGiven = true;
    Program.MakName = slot;
  } else {
    FatalError(" Can't find makfile:  " + slot, ExitFailure);
  }
}

// Sources and destinations come in this order; further names are only warned about.
void TakeFileName(const std::string& slot, bool& sourceGiven, bool& destGiven) {
  if (!sourceGiven) {
    if (!FileExists(slot)) FatalError(" Can't find sourcefile:  " + slot, ExitFailure);
    sourceGiven = true;
    Program.SourceName = slot;
    Program.SourceSize = LastFoundSize();
    Program.DefaultExt = ExtensionOf(slot);
  } else if (!destGiven) {
    destGiven = true;
    Program.DestName = slot;
    if (ExtensionOf(slot).empty()) Program.DestName = slot + Program.DefaultExt;
  } else {
    PrintLine("Duplicate destfile statement:  " + slot + " ,ignore ");
  }
}

}  // namespace

void ParseArguments(const std::vector<std::string>& words) {
  if (words.empty()) {
    ShowUsage();
    EndProgram(ExitFailure);
  }
  // Every argument is kept whole: a name cut short could name another file.
  std::vector<ArgumentSlot> slots;
  for (std::size_t i = 0; i < words.size() && i < MaxArguments; ++i) slots.push_back({words[i]});

  for (ArgumentSlot& slot : slots)
    if (IsSwitch(slot.text)) {
      slot.consumed = true;
      HandleSwitch(slot.text);
    }
  for (ArgumentSlot& slot : slots)
    if (!slot.consumed && ExtensionOf(slot.text) == ".MAK") {
      slot.consumed = true;
      TakeMakName(slot.text);
    }
  bool sourceGiven = false, destGiven = false;
  for (ArgumentSlot& slot : slots)
    if (!slot.consumed) {
      slot.consumed = true;
      TakeFileName(slot.text, sourceGiven, destGiven);
    }

  if (!sourceGiven) {
    PrintLine("Error: Can't find sourcefile! ");
    ShowUsage();
    EndProgram(ExitFailure);
  }
  const std::string temp(TempName);
  // The same file under another name is converted in place too: creating it
  // as the destination would empty the source while it is read.
  if (!destGiven || SameFile(Program.SourceName, Program.DestName)) {
    Program.InPlace = true;
    Program.DestName = temp;
  }
  // The temporary file can never be the source: the clean-up would delete it.
  if (SameFile(Program.SourceName, temp)) FatalError(" Can't convert:  " + temp, ExitFailure);
  Program.BackupName = BaseNameOf(Program.SourceName) + ".BAK";
}

void HandleSwitch(const std::string& argument) {
  const char letter = argument.size() > 1 ? argument[1] : '\0';
  switch (letter) {
    case 'S': case 'T': case 's': case 't':
      Program.TestOnly = true;
      break;
    case '?': case 'H': case 'h':
      ShowUsage();
      EndWithLine("Read KALDERIN.DOC for more informations!", ExitSuccess);
    case 'R': case 'r':
      Program.ReConvert = true;
      break;
    case 'L': case 'l':
      Program.LowOnly = true;
      break;
    default:
      PrintLine("Unknown switch: " + argument + " ,ignore");
      break;
  }
}

void ShowUsage() {
  PrintLine("Usage:");
  PrintLine("RELSO source.ext [dest[.ext]] [/s]");
  PrintLine("/t - Test only, No write");
  PrintLine("/l - Low Convertion only");
  PrintLine("/r - ReConvert Back");
  PrintLine();
}
