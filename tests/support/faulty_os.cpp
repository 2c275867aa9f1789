// A fake OS layer for tests: the host's own services, with one chosen call made to fail.
#include "support/faulty_os.h"

#include <csignal>

namespace {
platform::Services& Host() { return platform::NativeOs(); }
}  // namespace

const char* CallName(Call call) {
  static const char* const names[] = {"FindFirst", "Open", "Create", "Read", "Write", "Close", "Rename",
                                      "GetAttributes", "SetAttributes", "Delete", "FreeSpace"};
  return names[static_cast<int>(call)];
}

bool FaultyOs::Hit(Call call) {
  const int n = ++calls[static_cast<int>(call)];
  const bool hit = fault && fault->call == call && fault->nth == n;
  const bool partial = fault && fault->shortTransfer && (call == Call::Read || call == Call::Write);
  if (hit && fault->kill && !partial) std::raise(SIGKILL);
  return hit;
}

void FaultyOs::WriteConsole(std::string_view text) {
  ++consoleWrites;
  Host().WriteConsole(text);
}

int FaultyOs::FindFirst(const std::string& name, std::int64_t& size) {
  return Hit(Call::FindFirst) ? fault->code : Host().FindFirst(name, size);
}

int FaultyOs::OpenRead(const std::string& name, platform::FileHandle& handle) {
  return Hit(Call::Open) ? fault->code : Host().OpenRead(name, handle);
}

int FaultyOs::Create(const std::string& name, platform::FileHandle& handle) {
  return Hit(Call::Create) ? fault->code : Host().Create(name, handle);
}

int FaultyOs::CreateNew(const std::string& name, platform::FileHandle& handle) {
  return Hit(Call::Create) ? fault->code : Host().CreateNew(name, handle);
}

int FaultyOs::Read(platform::FileHandle handle, void* buffer, std::size_t count) {
  if (!Hit(Call::Read)) return Host().Read(handle, buffer, count);
  if (!fault->shortTransfer) return fault->code;
  // The file shrank: half of the bytes arrive, then the end.
  Host().Read(handle, buffer, count / 2);
  if (fault->kill) std::raise(SIGKILL);
  return platform::DosReadFault;
}

int FaultyOs::ReadSome(platform::FileHandle handle, void* buffer, std::size_t count, std::size_t& got) {
  if (!Hit(Call::Read)) return Host().ReadSome(handle, buffer, count, got);
  if (fault->kill) std::raise(SIGKILL);
  // Reading up to `count` may rightly deliver fewer: half of them arrive.
  if (fault->shortTransfer) return Host().ReadSome(handle, buffer, count > 1 ? count / 2 : count, got);
  return fault->code;
}

int FaultyOs::Write(platform::FileHandle handle, const void* buffer, std::size_t count) {
  if (!Hit(Call::Write)) return Host().Write(handle, buffer, count);
  if (!fault->shortTransfer) return fault->code;
  // The disk filled up: half of the bytes are stored.
  Host().Write(handle, buffer, count / 2);
  if (fault->kill) std::raise(SIGKILL);
  return platform::DosDiskFull;
}

int FaultyOs::Close(platform::FileHandle handle) {
  if (!Hit(Call::Close)) return Host().Close(handle);
  Host().Close(handle);
  return fault->code;
}

int FaultyOs::Rename(const std::string& from, const std::string& to) {
  return Hit(Call::Rename) ? fault->code : Host().Rename(from, to);
}

int FaultyOs::GetAttributes(const std::string& name, unsigned& attributes) {
  return Hit(Call::GetAttributes) ? fault->code : Host().GetAttributes(name, attributes);
}

int FaultyOs::SetAttributes(const std::string& name, unsigned attributes) {
  return Hit(Call::SetAttributes) ? fault->code : Host().SetAttributes(name, attributes);
}

int FaultyOs::Delete(const std::string& name) {
  return Hit(Call::Delete) ? fault->code : Host().Delete(name);
}

std::int64_t FaultyOs::FreeSpace() {
  if (Hit(Call::FreeSpace)) return -1;
  return freeSpace ? *freeSpace : Host().FreeSpace();
}

bool FaultyOs::SameFile(const std::string& first, const std::string& second) {
  return Host().SameFile(first, second);
}
