// File services over the OS layer: names are handed over whole, failures end the program.
#include "fileio/fileio.h"

#include "platform/platform.h"
#include "program.h"

namespace {

void Check(int code) {
  if (code != platform::DosOk) DosFailure(code);
}

}  // namespace

bool FileExists(const std::string& name) {
  std::int64_t size = 0;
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

FileHandle CreateDest(const std::string& name) {
  FileHandle handle = -1;
  Check(platform::Os().Create(name, handle));
  return handle;
}

FileHandle CreateFresh(const std::string& name) {
  FileHandle handle = -1;
  Check(platform::Os().CreateNew(name, handle));
  return handle;
}

void ReadBlock(FileHandle handle, std::size_t count, void* buffer) {
  Check(platform::Os().Read(handle, buffer, count));
}

std::size_t ReadAvailable(FileHandle handle, std::size_t count, void* buffer) {
  std::size_t got = 0;
  Check(platform::Os().ReadSome(handle, buffer, count, got));
  return got;
}

void WriteBlock(FileHandle handle, std::size_t count, const void* buffer) {
  Check(platform::Os().Write(handle, buffer, count));
}

void CloseHandle(FileHandle handle) { Check(platform::Os().Close(handle)); }

void RenameFile(const std::string& oldName, const std::string& newName) {
  Check(TryRenameFile(oldName, newName));
}

int TryRenameFile(const std::string& oldName, const std::string& newName) {
  return platform::Os().Rename(oldName, newName);
}

void DeleteFile(const std::string& name) {
  unsigned attributes = 0;
  Check(platform::Os().GetAttributes(name, attributes));
  // The outcome of the attribute reset is not looked at: the delete tells.
  if (attributes & platform::AttrReadOnly)
    platform::Os().SetAttributes(name, attributes & 0x00FEu);
  Check(platform::Os().Delete(name));
}

std::int64_t CurrentDriveFreeSpace() { return platform::Os().FreeSpace(); }

bool SameFile(const std::string& first, const std::string& second) {
  return first == second || platform::Os().SameFile(first, second);
}
