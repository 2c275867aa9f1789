// The occurrences of the built-in methods in a whole file, found by the engine's own scan.
#include "engine/occurrences.h"

#include <mutex>

#include "engine/methods.h"
#include "engine/scan.h"
#include "program.h"

namespace {

// The replacement's second byte tells the method apart: CD 60, CD 61, CD 62.
int MethodOf(std::uint8_t replaced) { return replaced - 0x60 + 1; }

}  // namespace

std::vector<Occurrence> FindOccurrences(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
  {
    // The method list lives in the program-wide state.
    static std::mutex turn;
    const std::lock_guard<std::mutex> lock(turn);
    Method* const outerList = Program.MethodList;
    Program.MethodList = nullptr;
    BuildBuiltInMethods();
    ReverseMethodList();
    // The whole file is one chunk: the pass holds back a chunk's last bytes
    // for the next, so it finds the same occurrences with the same numbers.
    // The scan without its spinner: this caller prints its own output.
    for (Method* method = Program.MethodList; method != nullptr;)
      method = ScanWindows(method, copy.data(), static_cast<std::int64_t>(copy.size()));
    FreeMethodList();
    Program.MethodList = outerList;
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
