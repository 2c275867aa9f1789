// Re-convert back: puts the backup in place of a converted file.
#include "restore/restore.h"

#include "driver/fatal.h"
#include "driver/names.h"
#include "fileio/fileio.h"
#include "program.h"

void ReConvertBack() {
  const std::string& source = Program.SourceName;
  const std::string& backup = Program.BackupName;
  if (ExtensionOf(source) == ".BAK")
    FatalError(" Can't ReConvert bakfile, use other extention:  " + BaseNameOf(source) + ".???  !", ExitFailure);
  // A backup that is the source itself under another name (a link) is no
  // backup: deleting the source would take the only copy with it.
  if (!FileExists(backup) || SameFile(source, backup))
    FatalError(" Can't find bakfile: " + backup + " , ReConversion impossible", ExitFailure);
  // A conversion never changes a file's size.
  if (LastFoundSize() != Program.SourceSize)
    FatalError(source + " and " + backup + " are different size,  Can't ReConvert.", ExitFailure);
  DeleteFile(source);
  RenameFile(backup, source);
  PrintLine("Deleting: " + source);
  PrintLine("Renaming: " + backup + " to " + source);
  PrintLine("File successfully ReConverted Back!");
  EndProgram(ExitSuccess);
}
