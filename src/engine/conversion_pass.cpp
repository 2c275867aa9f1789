// Pre-flight checks and the chunked pass of a conversion run.
#include <algorithm>
#include <cstdint>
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

namespace {

// One transfer: whole chunks, up to `perTransfer` of them; the file's last chunk is shorter, perhaps empty.
struct Transfer {
  std::int64_t length = 0;
  std::int64_t chunks = 0;
  bool last = false;
};

Transfer NextTransfer(std::int64_t remaining, std::int64_t chunk, std::int64_t perTransfer) {
  Transfer transfer;
  while (transfer.chunks < perTransfer && !transfer.last) {
    std::int64_t length = chunk;
    if (remaining - transfer.length < chunk) {
      length = remaining - transfer.length;
      transfer.last = true;
    }
    transfer.length += length;
    ++transfer.chunks;
  }
  return transfer;
}

// Every chunk of a transfer scanned by every method in list order, as the chunks come.
void ScanChunkByChunk(std::uint8_t* data, std::int64_t held, std::int64_t total, std::int64_t chunk) {
  for (std::int64_t start = held; start == held || start < total; start += chunk) {
    const std::int64_t end = std::min(start + chunk, total);
    // Windows that started in the bytes before and fitted there were examined with those.
    for (Method* method = Program.MethodList; method != nullptr;)
      method = ScanWindows(method, data, end, start - (method->Len - 1));
  }
}

// The chunks of a transfer whose read stopped after `arrived` bytes: only those
// that came whole go on, as they would have one at a time.
Transfer WholeChunks(const Transfer& transfer, std::int64_t arrived, std::int64_t chunk) {
  Transfer whole;
  whole.chunks = std::min(transfer.chunks, arrived / chunk);
  whole.length = whole.chunks * chunk;
  return whole;
}

// How many chunks of a transfer a chunk-by-chunk pass would have scanned by
// the time its write stopped after `stored` bytes: each chunk was written as
// it came, less the bytes held back for the next, so the failing write is the
// first whose end lies past `stored`.
std::int64_t ChunksThroughWrite(const Transfer& transfer, std::int64_t held, std::int64_t chunk, std::int64_t tail,
                                std::int64_t stored) {
  std::int64_t written = 0;
  std::int64_t keep = held;
  std::int64_t remaining = transfer.length;
  for (std::int64_t k = 1; k <= transfer.chunks; ++k) {
    const std::int64_t length = std::min(chunk, remaining);
    remaining -= length;
    const std::int64_t total = keep + length;
    keep = transfer.last && k == transfer.chunks ? 0 : std::min(total, tail);
    written += total - keep;
    if (written > stored) return k;
  }
  return transfer.chunks;
}

constexpr std::int64_t Align = 64;

}  // namespace

// Never more memory than the file needs; each transfer is read to an address
// the kernel copies to fastest, with the held bytes right before it.
std::size_t PassBufferSize(std::int64_t size, std::int64_t chunk, std::int64_t perTransfer, std::int64_t longest) {
  return static_cast<std::size_t>(longest - 1 + std::min(size, chunk * perTransfer) + Align);
}

void PassChunks(FileHandle source, FileHandle dest, std::int64_t size, std::int64_t chunk, std::int64_t perTransfer) {
  // The file is one stream: the last bytes of a transfer, where an occurrence
  // may begin that ends in the next, are held back and written with the next.
  std::int64_t longest = 1;
  for (const Method* method = Program.MethodList; method != nullptr; method = method->Next)
    longest = std::max<std::int64_t>(longest, method->Len);
  const std::int64_t tail = longest - 1;
  std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[PassBufferSize(size, chunk, perTransfer, longest)]);
  if (!buffer) NotEnoughMemory();
  const auto address = reinterpret_cast<std::uintptr_t>(buffer.get() + tail);
  std::uint8_t* const start = buffer.get() + tail + (Align - static_cast<std::int64_t>(address % Align)) % Align;

  const bool together = OnePassFits(Program.MethodList);
  const std::int64_t active = ActiveMethods(Program.MethodList);
  std::int64_t held = 0;
  for (bool last = false; !last;) {
    Transfer transfer = NextTransfer(size, chunk, perTransfer);
    std::size_t arrived = 0;
    const int readFailure = TryReadBlock(source, static_cast<std::size_t>(transfer.length), start, arrived);
    // A failed read ends the pass after the chunks that came whole, with the
    // console and the destination as a chunk-by-chunk pass leaves them.
    if (readFailure != 0) transfer = WholeChunks(transfer, static_cast<std::int64_t>(arrived), chunk);
    last = transfer.last;
    std::uint8_t* const data = start - held;
    const std::int64_t total = held + transfer.length;
    if (together)
      ScanAllAtOnce(Program.MethodList, data, total, held);
    else
      ScanChunkByChunk(data, held, total, chunk);
    const std::int64_t keep = last ? 0 : std::min(total, tail);
    if (dest >= 0 && (readFailure == 0 || total > keep)) {
      std::size_t stored = 0;
      if (const int failure = TryWriteBlock(dest, static_cast<std::size_t>(total - keep), data, stored)) {
        SpinnerSteps(ChunksThroughWrite(transfer, held, chunk, tail, static_cast<std::int64_t>(stored)) * active);
        DosFailure(failure);
      }
    }
    // Each chunk steps the spinner once per method, all in one write.
    SpinnerSteps(transfer.chunks * active);
    if (readFailure != 0) DosFailure(readFailure);
    std::memmove(start - keep, data + total - keep, static_cast<std::size_t>(keep));
    held = keep;
    size -= transfer.length;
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
  if (dest >= 0) CommitFile(dest);
  if (dest >= 0 && !Program.InPlace) Program.HeldDest = dest;
}
