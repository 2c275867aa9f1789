// Pre-flight checks and the chunked pass of a conversion run.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "engine/conversion.h"
#include "engine/scan.h"
#include "fileio/fileio.h"
#include "program.h"

void PreflightChecks() {
  if (FileExists(Program.BackupName)) {
    PrintLine("Warning: Exist file:  " + Program.BackupName);
    PrintLine("Perhaps file:  " + Program.SourceName + "  was already converted!");
    PrintLine("Pleace corect this situation and retry.");
    EndWithLine("Halting! ", ExitFailure);
  }
  const std::int64_t freeSpace = CurrentDriveFreeSpace();
  if (Program.TestOnly) return;
  if (Program.SourceSize > freeSpace) {
    PrintLine("Error: insufficient disk space. ");
    PrintLine("You need at least " + Padded((Program.SourceSize + 500) / 1000 + 1, 6) + " Kb.");
    EndWithLine("Halting! ", ExitFailure);
  }
}

void PassChunks(FileHandle source, FileHandle dest, std::int64_t size, std::int64_t chunk) {
  std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[ConversionBufferSize]);
  if (!buffer) NotEnoughMemory();
  // The file is one stream: the last bytes of a chunk, where an occurrence may
  // begin that ends in the next chunk, are held back and written with the next.
  std::int64_t held = 0;
  std::int64_t longest = 1;
  for (const Method* method = Program.MethodList; method != nullptr; method = method->Next)
    longest = std::max<std::int64_t>(longest, method->Len);
  std::uint8_t* const data = buffer.get();
  bool lastChunk = false;
  while (!lastChunk) {
    if (size < chunk) {
      chunk = size;
      lastChunk = true;
    }
    ReadBlock(source, static_cast<std::size_t>(chunk), data + held);
    const std::int64_t total = held + chunk;
    for (Method* method = Program.MethodList; method != nullptr;) {
      // Windows that started in the held bytes and fitted there were examined with the last chunk.
      method = ScanChunk(method, data, total, std::max<std::int64_t>(0, held - (method->Len - 1)));
    }
    const std::int64_t keep = lastChunk ? 0 : std::min(total, longest - 1);
    if (dest >= 0) WriteBlock(dest, static_cast<std::size_t>(total - keep), data);
    std::memmove(data, data + total - keep, static_cast<std::size_t>(keep));
    held = keep;
    size -= chunk;
  }
}

void ConversionPass() {
  const FileHandle source = OpenSource(Program.SourceName);
  FileHandle dest = -1;
  // The temporary file of an in-place run is always made new, never through an
  // old link, and stays open and locked until it is put in place.
  if (!Program.TestOnly)
    dest = Program.InPlace ? CreateFresh(Program.DestName, source) : CreateDest(Program.DestName, source);
  PassChunks(source, dest, Program.SourceSize, ChunkSize);
  // A source that grew under the run would be converted cut short.
  ExpectEndOfFile(source);
  // The pass has counted the whole size down: nothing of the source is left to read.
  Program.SourceSize = 0;
  CloseHandle(source);
  if (dest >= 0 && Program.InPlace)
    CommitFile(dest);
  else if (dest >= 0)
    CloseHandle(dest);
}
