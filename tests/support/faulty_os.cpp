// A fake OS layer for tests: the host's own services, with one chosen call made to fail.
#include "support/faulty_os.h"

#include <csignal>

// The table follows the order of enum Call, so each new enumerator needs its name at the same
// place; the index is the enumerator's value.
const char* CallName(Call call) {
  static const char* const names[] = {"FindFirst", "Open",  "Create", "Lock",           "Read",   "Write",
                                      "Commit",    "Close", "Rename", "FlushDirectory", "Delete", "FreeSpace"};
  return names[static_cast<std::size_t>(call)];
}

// Counts run per kind and start at 1, so Fault{Call::Read, 2} hits the second read. Create and
// CreateNew share the Create count, and Read and ReadSome share the Read count. The hook sees the
// new number before the fault is decided. A kill without a short transfer happens here, before
// anything is forwarded. A kill with a short Read or Write waits until half the bytes have moved.
bool FaultyOs::Hit(Call call) {
  const int n = ++calls[static_cast<std::size_t>(call)];
  if (before) before(call, n);
  const bool hit = fault && fault->call == call && fault->nth == n;
  const bool partial = fault && fault->shortTransfer && (call == Call::Read || call == Call::Write);
  if (hit && fault->kill && !partial) std::raise(SIGKILL);
  return hit;
}

// Console writes go only into consoleWrites, never into calls, and are never failed.
void FaultyOs::WriteConsole(std::string_view text) {
  ++consoleWrites;
  Forwarded().WriteConsole(text);
}

int FaultyOs::FindFirst(const std::string& name, std::int64_t& size) {
  return Hit(Call::FindFirst) ? fault->code : Forwarded().FindFirst(name, size);
}

int FaultyOs::OpenRead(const std::string& name, platform::FileHandle& handle) {
  return Hit(Call::Open) ? fault->code : Forwarded().OpenRead(name, handle);
}

int FaultyOs::Create(const std::string& name, platform::FileHandle model, platform::FileHandle& handle) {
  return Hit(Call::Create) ? fault->code : Forwarded().Create(name, model, handle);
}

int FaultyOs::CreateNew(const std::string& name, platform::FileHandle model, platform::FileHandle& handle) {
  return Hit(Call::Create) ? fault->code : Forwarded().CreateNew(name, model, handle);
}

int FaultyOs::Lock(platform::FileHandle handle) { return Hit(Call::Lock) ? fault->code : Forwarded().Lock(handle); }

int FaultyOs::Read(platform::FileHandle handle, void* buffer, std::size_t count, std::size_t& done) {
  // Reset first so that a failed call reports no bytes moved.
  done = 0;
  if (!Hit(Call::Read)) return Forwarded().Read(handle, buffer, count, done);
  if (!fault->shortTransfer) return fault->code;
  // The file shrank: half of the bytes arrive, then the end.
  Forwarded().Read(handle, buffer, count / 2, done);
  if (fault->kill) std::raise(SIGKILL);
  return platform::DosReadFault;
}

int FaultyOs::ReadSome(platform::FileHandle handle, void* buffer, std::size_t count, std::size_t& got) {
  if (!Hit(Call::Read)) return Forwarded().ReadSome(handle, buffer, count, got);
  // Unlike Read, a kill here comes before any byte has moved, even with shortTransfer.
  if (fault->kill) std::raise(SIGKILL);
  // Reading up to `count` may rightly deliver fewer: half of them arrive.
  if (fault->shortTransfer) return Forwarded().ReadSome(handle, buffer, count > 1 ? count / 2 : count, got);
  return fault->code;
}

int FaultyOs::Write(platform::FileHandle handle, const void* buffer, std::size_t count, std::size_t& done) {
  done = 0;
  if (!Hit(Call::Write)) return Forwarded().Write(handle, buffer, count, done);
  if (!fault->shortTransfer) return fault->code;
  // The disk filled up: half of the bytes are stored.
  Forwarded().Write(handle, buffer, count / 2, done);
  if (fault->kill) std::raise(SIGKILL);
  return platform::DosDiskFull;
}

int FaultyOs::Commit(platform::FileHandle handle) {
  return Hit(Call::Commit) ? fault->code : Forwarded().Commit(handle);
}

int FaultyOs::Close(platform::FileHandle handle) {
  if (!Hit(Call::Close)) return Forwarded().Close(handle);
  // The host still closes the handle, so a failed Close leaves no open file; only the returned
  // code changes.
  Forwarded().Close(handle);
  return fault->code;
}

int FaultyOs::Rename(const std::string& from, const std::string& to) {
  return Hit(Call::Rename) ? fault->code : Forwarded().Rename(from, to);
}

int FaultyOs::FlushDirectory(const std::string& name) {
  return Hit(Call::FlushDirectory) ? fault->code : Forwarded().FlushDirectory(name);
}

int FaultyOs::Delete(const std::string& name) {
  return Hit(Call::Delete) ? fault->code : Forwarded().Delete(name);
}

std::int64_t FaultyOs::FreeSpace() {
  // A hit reports -1, an unknown drive. Otherwise the test's figure, when set, replaces the host's
  // answer.
  if (Hit(Call::FreeSpace)) return -1;
  return freeSpace ? *freeSpace : Forwarded().FreeSpace();
}
