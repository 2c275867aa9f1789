// A fake OS layer for tests: the host's own services, with one chosen call made to fail.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/platform.h"

enum class Call { FindFirst, Open, Create, Read, Write, Close, Rename, GetAttributes, SetAttributes, Delete, FreeSpace, Count };

const char* CallName(Call call);

struct Fault {
  Call call = Call::Open;
  int nth = 1;                 // the n-th call of that kind fails, counted from 1
  int code = platform::DosAccessDenied;
  bool shortTransfer = false;  // Read/Write: move half the bytes, then report what the host would
  // Instead of failing, the process dies by SIGKILL right before the call (with
  // shortTransfer, once half the bytes have moved): a kill at any moment between calls.
  bool kill = false;
};

class FaultyOs final : public platform::Services {
 public:
  std::optional<Fault> fault;
  std::optional<std::int64_t> freeSpace;  // replaces the drive's answer
  std::array<int, static_cast<int>(Call::Count)> calls{};
  int consoleWrites = 0;  // counted apart: a console write never fails

  int Calls(Call call) const { return calls[static_cast<int>(call)]; }

  void WriteConsole(std::string_view text) override;
  int FindFirst(const std::string& name, std::int64_t& size) override;
  int OpenRead(const std::string& name, platform::FileHandle& handle) override;
  int Create(const std::string& name, platform::FileHandle& handle) override;
  int CreateNew(const std::string& name, platform::FileHandle& handle) override;
  int Read(platform::FileHandle handle, void* buffer, std::size_t count) override;
  int ReadSome(platform::FileHandle handle, void* buffer, std::size_t count, std::size_t& got) override;
  int Write(platform::FileHandle handle, const void* buffer, std::size_t count) override;
  int Close(platform::FileHandle handle) override;
  int Rename(const std::string& from, const std::string& to) override;
  int GetAttributes(const std::string& name, unsigned& attributes) override;
  int SetAttributes(const std::string& name, unsigned attributes) override;
  int Delete(const std::string& name) override;
  std::int64_t FreeSpace() override;
  bool SameFile(const std::string& first, const std::string& second) override;

 private:
  // Counts the call; true when this one is to fail.
  bool Hit(Call call);
};
