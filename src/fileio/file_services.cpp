// File services over the OS layer: names are handed over whole, failures end the program.
#include "fileio/fileio.h"

#include "platform/platform.h"
#include "program.h"

namespace {

// Any code other than DosOk ends the program through DosFailure, so code after a Check runs only
// when the call succeeded.
void Check(int code) {
  if (code != platform::DosOk) DosFailure(code);
}

}  // namespace

bool FileExists(const std::string& name) {
  std::int64_t size = 0;
  // A failed search gives false without ending the program. Only a successful search overwrites
  // Program.LastFoundSize, so after a miss LastFoundSize still gives the size from the previous
  // find.
  if (platform::Os().FindFirst(name, size) != platform::DosOk) return false;
  Program.LastFoundSize = size;
  return true;
}

std::int64_t LastFoundSize() { return Program.LastFoundSize; }

FileHandle OpenSource(const std::string& name) {
  FileHandle handle = -1;
  Check(platform::Os().OpenRead(name, handle));
  return handle;
}

FileHandle CreateDest(const std::string& name, FileHandle model) {
  FileHandle handle = -1;
  Check(platform::Os().Create(name, model, handle));
  return handle;
}

FileHandle CreateFresh(const std::string& name, FileHandle model) {
  // The existence test comes first, so HeldByAnotherRun is asked only about a name that is there.
  // A file held by another run ends this run with the access-denied code before anything is
  // created.
  if (FileExists(name) && HeldByAnotherRun(name)) DosFailure(platform::DosAccessDenied);
  FileHandle handle = -1;
  Check(platform::Os().CreateNew(name, model, handle));
  // From here on a failed run deletes the file again (EndProgram).
  Program.HeldTemp = handle;
  // The lock is taken only after the handle is recorded as HeldTemp. A failing lock, or the
  // LeadsTo check below, therefore falls under the cleanup of a failed run.
  Check(platform::Os().Lock(handle));
  // Another run may have put its own file under the name before the lock.
  if (!LeadsTo(name, handle)) DosFailure(platform::DosAccessDenied);
  return handle;
}

void ReadBlock(FileHandle handle, std::size_t count, void* buffer) {
  std::size_t done = 0;
  // The byte count is discarded; a short or failed read is judged only by the code that Check
  // receives.
  Check(TryReadBlock(handle, count, buffer, done));
}

int TryReadBlock(FileHandle handle, std::size_t count, void* buffer, std::size_t& done) {
  return platform::Os().Read(handle, buffer, count, done);
}

int TryWriteBlock(FileHandle handle, std::size_t count, const void* buffer, std::size_t& done) {
  return platform::Os().Write(handle, buffer, count, done);
}

std::size_t ReadAvailable(FileHandle handle, std::size_t count, void* buffer) {
  std::size_t got = 0;
  // Unlike ReadBlock, this may give fewer than `count` bytes.
  Check(platform::Os().ReadSome(handle, buffer, count, got));
  return got;
}

void ExpectEndOfFile(FileHandle handle) {
  unsigned char extra = 0;
  // Asks for one byte. Any byte that arrives means the file is longer than the data already read.
  if (ReadAvailable(handle, 1, &extra) != 0) DosFailure(platform::DosReadFault);
}

void WriteBlock(FileHandle handle, std::size_t count, const void* buffer) {
  std::size_t done = 0;
  Check(TryWriteBlock(handle, count, buffer, done));
}

void CommitFile(FileHandle handle) { Check(platform::Os().Commit(handle)); }

void CloseHandle(FileHandle handle) { Check(platform::Os().Close(handle)); }

void RenameFile(const std::string& oldName, const std::string& newName) {
  Check(TryRenameFile(oldName, newName));
}

int TryRenameFile(const std::string& oldName, const std::string& newName) {
  return platform::Os().Rename(oldName, newName);
}

void FlushDirectoryOf(const std::string& name) { platform::Os().FlushDirectory(name); }

void DeleteFile(const std::string& name) { Check(platform::Os().Delete(name)); }

bool LeadsTo(const std::string& name, FileHandle handle) { return platform::Os().IsOpenFile(name, handle); }

// The test takes the lock for a moment: only a lock another run holds refuses it.
bool HeldByAnotherRun(const std::string& name) {
  FileHandle handle = -1;
  const int opened = platform::Os().OpenRead(name, handle);
  // A missing file cannot be held, so "not found" gives false. Any other open error ends the
  // program.
  if (opened == platform::DosFileNotFound) return false;
  Check(opened);
  const int locked = platform::Os().Lock(handle);
  // The handle is closed before the lock result is judged, so the test never leaves the file held.
  // A failing close ends the program first.
  Check(platform::Os().Close(handle));
  if (locked == platform::DosAccessDenied) return true;
  // Any lock error other than access denied ends the program.
  Check(locked);
  return false;
}

void CloseHeld(int& held) {
  const FileHandle handle = held;
  // The variable is cleared before the close, so if CloseHandle ends the program, `held` no longer
  // names the handle.
  held = -1;
  CloseHandle(handle);
}

std::int64_t CurrentDriveFreeSpace() { return platform::Os().FreeSpace(); }

bool SameFile(const std::string& first, const std::string& second) {
  // Equal strings short-circuit without asking the OS, so two identical names count as the same
  // even when no such file exists.
  return first == second || platform::Os().SameFile(first, second);
}
