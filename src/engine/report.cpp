// The result report, the renames that finish an in-place run, and the clean-up.
#include "engine/conversion.h"
#include "engine/methods.h"
#include "fileio/fileio.h"
#include "program.h"

namespace {

// Source to backup, then the temporary file to the source. When the second
// rename fails the first is undone, so the source keeps its name and content;
// the same when the temporary name no longer leads to the file this run wrote
// (another run must never have its output put in place of this source).
void PutConvertedInPlace() {
  RenameFile(Program.SourceName, Program.BackupName);
  const int code = LeadsTo(Program.DestName, Program.HeldTemp) ? TryRenameFile(Program.DestName, Program.SourceName)
                                                                : platform::DosAccessDenied;
  if (code != platform::DosOk) {
    TryRenameFile(Program.BackupName, Program.SourceName);
    DosFailure(code);
  }
  // The new names reach the disk as the converted bytes did.
  FlushDirectoryOf(Program.SourceName);
  FlushDirectoryOf(Program.DestName);
  CloseHeld(Program.HeldTemp);
  Program.DestName = Program.SourceName;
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
  // This run's own temporary file goes; so does a leftover, unless another run
  // holds it or the user named it as the destination.
  const std::string temp(TempName);
  if (Program.HeldTemp >= 0 && LeadsTo(temp, Program.HeldTemp))
    DeleteFile(temp);
  else if (FileExists(temp) && !TempIsNamedDestination() && !HeldByAnotherRun(temp))
    DeleteFile(temp);
  if (Program.HeldTemp >= 0) CloseHeld(Program.HeldTemp);
  if (Program.HeldDest >= 0) CloseHeld(Program.HeldDest);
}
