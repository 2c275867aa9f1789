// A fake OS layer for tests: the host's own services, with one chosen call made to fail.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/platform.h"
#include "support/forwarding_os.h"

enum class Call { FindFirst, Open, Create, Lock, Read, Write, Commit, Close, Rename, FlushDirectory, Delete, FreeSpace, Count };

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

class FaultyOs final : public ForwardingOs {
 public:
  std::optional<Fault> fault;
  std::optional<std::int64_t> freeSpace;  // replaces the drive's answer
  std::array<int, static_cast<int>(Call::Count)> calls{};
  // Runs before every counted call, with the call and its number: a test can
  // change files under the run at a chosen moment (another run, a growing source).
  std::function<void(Call, int)> before;
  int consoleWrites = 0;  // counted apart: a console write never fails

  int Calls(Call call) const { return calls[static_cast<std::size_t>(call)]; }

  void WriteConsole(std::string_view text) override;
  int FindFirst(const std::string& name, std::int64_t& size) override;
  int OpenRead(const std::string& name, platform::FileHandle& handle) override;
  int Create(const std::string& name, platform::FileHandle model, platform::FileHandle& handle) override;
  int CreateNew(const std::string& name, platform::FileHandle model, platform::FileHandle& handle) override;
  int Lock(platform::FileHandle handle) override;
  int Read(platform::FileHandle handle, void* buffer, std::size_t count, std::size_t& done) override;
  int ReadSome(platform::FileHandle handle, void* buffer, std::size_t count, std::size_t& got) override;
  int Write(platform::FileHandle handle, const void* buffer, std::size_t count, std::size_t& done) override;
  int Commit(platform::FileHandle handle) override;
  int Close(platform::FileHandle handle) override;
  int Rename(const std::string& from, const std::string& to) override;
  int FlushDirectory(const std::string& name) override;
  int Delete(const std::string& name) override;
  std::int64_t FreeSpace() override;

 private:
  // Counts the call; true when this one is to fail.
  bool Hit(Call call);
};
