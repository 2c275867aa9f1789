// The occurrences of the built-in methods in a whole file, found by the engine's own scan.
#include "engine/occurrences.h"

#include <mutex>

#include "engine/methods.h"
#include "engine/scan.h"
#include "platform/platform.h"
#include "program.h"

namespace {

// The host's services with the console silenced: the scan's spinner is not for this caller.
class SilentConsole final : public platform::Services {
 public:
  explicit SilentConsole(platform::Services& host) : host_(host) {}
  void WriteConsole(std::string_view) override {}
  int FindFirst(const std::string& name, std::int64_t& size) override { return host_.FindFirst(name, size); }
  int OpenRead(const std::string& name, platform::Handle& handle) override { return host_.OpenRead(name, handle); }
  int Create(const std::string& name, platform::Handle& handle) override { return host_.Create(name, handle); }
  int CreateNew(const std::string& name, platform::Handle& handle) override { return host_.CreateNew(name, handle); }
  int Read(platform::Handle handle, void* buffer, std::size_t count) override {
    return host_.Read(handle, buffer, count);
  }
  int ReadSome(platform::Handle handle, void* buffer, std::size_t count, std::size_t& got) override {
    return host_.ReadSome(handle, buffer, count, got);
  }
  int Write(platform::Handle handle, const void* buffer, std::size_t count) override {
    return host_.Write(handle, buffer, count);
  }
  int Close(platform::Handle handle) override { return host_.Close(handle); }
  int Rename(const std::string& from, const std::string& to) override { return host_.Rename(from, to); }
  int GetAttributes(const std::string& name, unsigned& attributes) override {
    return host_.GetAttributes(name, attributes);
  }
  int SetAttributes(const std::string& name, unsigned attributes) override {
    return host_.SetAttributes(name, attributes);
  }
  int Delete(const std::string& name) override { return host_.Delete(name); }
  std::int64_t FreeSpace() override { return host_.FreeSpace(); }
  bool SameFile(const std::string& first, const std::string& second) override {
    return host_.SameFile(first, second);
  }

 private:
  platform::Services& host_;
};

// The replacement's second byte tells the method apart: CD 60, CD 61, CD 62.
int MethodOf(std::uint8_t replaced) { return replaced - 0x60 + 1; }

}  // namespace

std::vector<Occurrence> FindOccurrences(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
  {
    // The scan keeps its spinner and method list in the program-wide state.
    static std::mutex turn;
    const std::lock_guard<std::mutex> lock(turn);
    platform::Services& host = platform::Os();
    SilentConsole silent(host);
    Method* const outerList = Program.MethodList;
    const int outerSpinner = Program.SpinnerIndex;
    platform::UseOs(&silent);
    Program.MethodList = nullptr;
    BuildBuiltInMethods();
    ReverseMethodList();
    // The whole file is one chunk: the pass holds back a chunk's last bytes
    // for the next, so it finds the same occurrences with the same numbers.
    for (Method* method = Program.MethodList; method != nullptr;)
      method = ScanChunk(method, copy.data(), static_cast<std::int64_t>(copy.size()));
    FreeMethodList();
    Program.MethodList = outerList;
    Program.SpinnerIndex = outerSpinner;
    platform::UseOs(&host == &platform::NativeOs() ? nullptr : &host);
  }
  // Every built-in replacement changes the first byte (E4/E6 becomes CD), and
  // no two occurrences overlap.
  std::vector<Occurrence> found;
  std::int64_t numbered[3] = {};
  for (std::size_t at = 0; at + 1 < copy.size(); ++at) {
    if (copy[at] == bytes[at]) continue;
    const int method = MethodOf(copy[at + 1]);
    found.push_back({method, ++numbered[method - 1], static_cast<std::int64_t>(at)});
    ++at;
  }
  return found;
}
