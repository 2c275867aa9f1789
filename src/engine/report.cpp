// The result report, the renames that finish an in-place run, and the clean-up.
#include "engine/conversion.h"
#include "engine/methods.h"
#include "fileio/fileio.h"
#include "program.h"

namespace {

// Source to backup, then the temporary file to the source. When the second
// rename fails the first is undone, so the source keeps its name and content.
void PutConvertedInPlace() {
  RenameFile(Program.SourceName, Program.BackupName);
  if (int code = TryRenameFile(Program.DestName, Program.SourceName)) {
    TryRenameFile(Program.BackupName, Program.SourceName);
    DosFailure(code);
  }
  Program.DestName = Cut(Program.SourceName, NameMax);
  PrintLine("Renaming sourcefile:  " + Program.SourceName + " to  " + Program.BackupName);
}

// A destination the user named is kept, even when it is the temporary file.
bool TempIsNamedDestination() {
  return !Program.InPlace && SameFile(Program.DestName, std::string(TempName));
}

}  // namespace

void ReportResults() {
  std::int64_t number = 0, total = 0, soundCount = 0, thirdCount = 0;
  while (Method* method = Program.MethodList) {
    ++number;
    PrintLine("Metod: " + Padded(number, 1) + "   Change No. " + Padded(method->Count, 1));
    if (number == 3)
      thirdCount = method->Count;
    else
      soundCount += method->Count;
    total += method->Len * method->Count;
    Program.MethodList = method->Next;
    delete method;
  }
  PrintLine("Total changed bytes:" + Padded(total, 4));
  PrintLine();
  if (Program.TestOnly) {
    PrintLine("Simulation ONLY!");
  } else if (soundCount != 0) {
    if (Program.InPlace) PutConvertedInPlace();
    PrintLine("Creating newfile:   " + Program.DestName);
    PrintLine("File successfully converted!");
    PrintLine();
    PrintLine("Remember! Always first run  VUNTA.COM ");
  } else {
    PrintLine("No sound support found ");
    if (thirdCount == 0) PrintLine("(or file already converted).");
    PrintLine("Try another file.");
  }
  const std::string temp(TempName);
  if (FileExists(temp) && !TempIsNamedDestination()) DeleteFile(temp);
}
