// The fuzz targets' OS layer: a silent console, a source and a destination in memory, the host's files for the rest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "support/forwarding_os.h"

// The program's end, thrown instead of leaving the process (see EndProgram's
// wrapper in fuzz_os.cpp), so one fuzz input can follow another.
struct ProgramEnd {
  int code;
};

// The search and the same-file check go to the host; the host's files are never
// opened, created, renamed or deleted.
class FuzzOs final : public ForwardingOs {
 public:
  static constexpr platform::FileHandle SourceHandle = 100;
  static constexpr platform::FileHandle DestHandle = 101;

  std::string_view source;  // what SourceHandle reads
  std::size_t readPos = 0;
  std::string dest;         // what DestHandle received
  long spinnerSteps = 0;

  void WriteConsole(std::string_view text) override;
  int OpenRead(const std::string& name, platform::FileHandle& handle) override;
  int Create(const std::string& name, platform::FileHandle model, platform::FileHandle& handle) override;
  int CreateNew(const std::string& name, platform::FileHandle model, platform::FileHandle& handle) override;
  int Lock(platform::FileHandle handle) override;
  bool IsOpenFile(const std::string& name, platform::FileHandle handle) override;
  int Read(platform::FileHandle handle, void* buffer, std::size_t count, std::size_t& done) override;
  int ReadSome(platform::FileHandle handle, void* buffer, std::size_t count, std::size_t& got) override;
  int Write(platform::FileHandle handle, const void* buffer, std::size_t count, std::size_t& done) override;
  int Commit(platform::FileHandle handle) override;
  int Close(platform::FileHandle handle) override;
  int Rename(const std::string& from, const std::string& to) override;
  int FlushDirectory(const std::string& name) override;
  int Delete(const std::string& name) override;
  std::int64_t FreeSpace() override;
};

// The layer every target runs on, put in place on first use.
FuzzOs& TheFuzzOs();

// Stops the process with a sanitizer-style report when a property fails.
#define FUZZ_CHECK(condition)                                                         \
  do {                                                                                \
    if (!(condition)) FuzzCheckFailed(#condition, __FILE__, __LINE__);                \
  } while (false)
[[noreturn]] void FuzzCheckFailed(const char* condition, const char* file, int line);
