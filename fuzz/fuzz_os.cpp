// The fuzz targets' OS layer: a silent console, a source and a destination in memory, the host's files for the rest.
#include "fuzz_os.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Linked with -Wl,--wrap=_Z10EndProgrami: every call of EndProgram(int) from
// the converter lands here, and the target catches the end instead of exiting.
extern "C" [[noreturn]] void __wrap__Z10EndProgrami(int code) { throw ProgramEnd{code}; }

void FuzzCheckFailed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, condition);
  std::abort();
}

FuzzOs& TheFuzzOs() {
  static FuzzOs* os = [] {
    auto* made = new FuzzOs;
    platform::UseOs(made);
    return made;
  }();
  return *os;
}

void FuzzOs::WriteConsole(std::string_view text) {
  // A spinner step is a glyph and a bare CR, several steps one write; lines end in CR LF.
  if (text.empty() || text.size() % 2 != 0) return;
  for (std::size_t at = 0; at < text.size(); at += 2)
    if (std::string_view("-\\|/").find(text[at]) == std::string_view::npos || text[at + 1] != '\r') return;
  spinnerSteps += static_cast<long>(text.size() / 2);
}

// Nothing is opened, created, renamed or deleted on the host.
int FuzzOs::OpenRead(const std::string&, platform::FileHandle&) { return platform::DosAccessDenied; }
int FuzzOs::Create(const std::string&, platform::FileHandle, platform::FileHandle&) { return platform::DosAccessDenied; }
int FuzzOs::CreateNew(const std::string&, platform::FileHandle, platform::FileHandle&) {
  return platform::DosAccessDenied;
}
int FuzzOs::Lock(platform::FileHandle) { return platform::DosOk; }
bool FuzzOs::IsOpenFile(const std::string&, platform::FileHandle) { return false; }

int FuzzOs::Read(platform::FileHandle handle, void* buffer, std::size_t count, std::size_t& done) {
  done = 0;
  if (handle != SourceHandle) return platform::DosGeneralFailure;
  if (source.size() - readPos < count) return platform::DosReadFault;
  done = count;
  if (count != 0) std::memcpy(buffer, source.data() + readPos, count);
  readPos += count;
  return platform::DosOk;
}

int FuzzOs::ReadSome(platform::FileHandle, void*, std::size_t, std::size_t& got) {
  got = 0;
  return platform::DosGeneralFailure;
}

int FuzzOs::Write(platform::FileHandle handle, const void* buffer, std::size_t count, std::size_t& done) {
  done = 0;
  if (handle != DestHandle) return platform::DosGeneralFailure;
  done = count;
  dest.append(static_cast<const char*>(buffer), count);
  return platform::DosOk;
}

int FuzzOs::Commit(platform::FileHandle) { return platform::DosOk; }
int FuzzOs::Close(platform::FileHandle) { return platform::DosOk; }
int FuzzOs::Rename(const std::string&, const std::string&) { return platform::DosAccessDenied; }
int FuzzOs::FlushDirectory(const std::string&) { return platform::DosOk; }
int FuzzOs::Delete(const std::string&) { return platform::DosAccessDenied; }
std::int64_t FuzzOs::FreeSpace() { return -1; }
