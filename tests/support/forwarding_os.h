// A stand-in OS layer's base: every service passed on to another layer, so a stand-in overrides only what it changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"

// Each override passes its arguments unchanged to the target layer and returns its answer. A
// subclass overrides only the services it alters and calls Forwarded() for the rest.
class ForwardingOs : public platform::Services {
 public:
  // By default the target is the host's own layer. Only its address is kept, so the target must
  // outlive this object.
  explicit ForwardingOs(platform::Services& to = platform::NativeOs()) : to_(&to) {}

  void WriteConsole(std::string_view text) override { to_->WriteConsole(text); }
  int FindFirst(const std::string& name, std::int64_t& size) override { return to_->FindFirst(name, size); }
  int OpenRead(const std::string& name, platform::FileHandle& handle) override { return to_->OpenRead(name, handle); }
  int Create(const std::string& name, platform::FileHandle model, platform::FileHandle& handle) override {
    return to_->Create(name, model, handle);
  }
  int CreateNew(const std::string& name, platform::FileHandle model, platform::FileHandle& handle) override {
    return to_->CreateNew(name, model, handle);
  }
  int Lock(platform::FileHandle handle) override { return to_->Lock(handle); }
  // FaultyOs does not override IsOpenFile or SameFile, so these two always reach the host
  // uncounted and unfailed.
  bool IsOpenFile(const std::string& name, platform::FileHandle handle) override {
    return to_->IsOpenFile(name, handle);
  }
  int Read(platform::FileHandle handle, void* buffer, std::size_t count, std::size_t& done) override {
    return to_->Read(handle, buffer, count, done);
  }
  int ReadSome(platform::FileHandle handle, void* buffer, std::size_t count, std::size_t& got) override {
    return to_->ReadSome(handle, buffer, count, got);
  }
  int Write(platform::FileHandle handle, const void* buffer, std::size_t count, std::size_t& done) override {
    return to_->Write(handle, buffer, count, done);
  }
  int Commit(platform::FileHandle handle) override { return to_->Commit(handle); }
  int Close(platform::FileHandle handle) override { return to_->Close(handle); }
  int Rename(const std::string& from, const std::string& to) override { return to_->Rename(from, to); }
  int FlushDirectory(const std::string& name) override { return to_->FlushDirectory(name); }
  int Delete(const std::string& name) override { return to_->Delete(name); }
  std::int64_t FreeSpace() override { return to_->FreeSpace(); }
  bool SameFile(const std::string& first, const std::string& second) override { return to_->SameFile(first, second); }

 protected:
  // The layer the services are passed on to.
  platform::Services& Forwarded() { return *to_; }

 private:
  // Taken from a reference, so it is never null.
  platform::Services* to_;
};
