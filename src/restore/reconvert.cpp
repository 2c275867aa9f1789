// Re-convert back: puts the backup in place of a converted file.
#include "restore/restore.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "driver/fatal.h"
#include "driver/names.h"
#include "engine/methods.h"
#include "fileio/fileio.h"
#include "program.h"

namespace {

constexpr std::int64_t CompareChunk = 64000;

// True when `converted` is `original` with some occurrences of the built-in
// methods replaced: wherever the two differ, `original` holds a search pair and
// `converted`, at the same place, that pair's replacement. Both have `size` bytes.
bool IsConversionOf(const std::string& converted, const std::string& original, std::int64_t size) {
  const FileHandle was = OpenSource(original);
  const FileHandle now = OpenSource(converted);
  // One byte more than a chunk: a pair that begins at a chunk's last byte is
  // judged together with the next chunk.
  std::vector<std::uint8_t> before(CompareChunk + 1), after(CompareChunk + 1);
  std::size_t held = 0;
  bool onlyConverted = true;
  for (std::int64_t left = size; left > 0 && onlyConverted;) {
    const auto count = static_cast<std::size_t>(std::min(left, CompareChunk));
    ReadBlock(was, count, before.data() + held);
    ReadBlock(now, count, after.data() + held);
    left -= static_cast<std::int64_t>(count);
    const std::size_t total = held + count;
    held = 0;
    for (std::size_t i = 0; i < total && onlyConverted;) {
      if (before[i] == after[i]) {
        ++i;
      } else if (i + 1 == total && left > 0) {
        before[0] = before[i];
        after[0] = after[i];
        held = 1;
        break;
      } else {
        onlyConverted = i + 1 < total && IsBuiltInReplacement(&before[i], &after[i]);
        i += 2;
      }
    }
  }
  CloseHandle(was);
  CloseHandle(now);
  return onlyConverted;
}

}  // namespace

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
  // Only the source's own backup goes back: a file of the same size that the
  // conversion did not make (another program's backup) would cost the source.
  if (!IsConversionOf(source, backup, Program.SourceSize))
    FatalError(source + " and " + backup + " differ beyond the converted bytes,  Can't ReConvert.", ExitFailure);
  DeleteFile(source);
  RenameFile(backup, source);
  // The restored name survives a power loss.
  FlushDirectoryOf(source);
  PrintLine("Deleting: " + source);
  PrintLine("Renaming: " + backup + " to " + source);
  PrintLine("File successfully ReConverted Back!");
  EndProgram(ExitSuccess);
}
