// Scan speed in memory: ScanChunk over one 64,000-byte chunk, per method and kind of data,
// and the three methods one after the other against the one pass that serves them all.
//
// The scan replaces in place, so a buffer changes after the first pass. Two
// honest ways around that are measured side by side:
//   Scan/...      a method whose replacement equals its search: every occurrence
//                 is counted, selected and written as in a real run, yet the bytes
//                 stay the same, so every pass sees the same data;
//   CopyScan/...  the real method on a fresh copy of the pristine buffer each
//                 pass; Copy/chunk is that copy alone, for subtraction.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/conversion.h"
#include "engine/methods.h"
#include "engine/scan.h"
#include "platform/platform.h"
#include "program.h"
#include "support/forwarding_os.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The host's services with a silent console: the spinner's CRs are not measured.
class QuietOs final : public ForwardingOs {
 public:
  void WriteConsole(std::string_view) override {}
};

struct Pattern {
  const char* name;
  std::uint8_t search[2];
  std::uint8_t replace[2];
};

// The three built-in methods, as the program creates them.
constexpr Pattern Patterns[] = {
    {"m1_E6_42", {0xE6, 0x42}, {0xCD, 0x60}},
    {"m2_E6_61", {0xE6, 0x61}, {0xCD, 0x61}},
    {"m3_E4_61", {0xE4, 0x61}, {0xCD, 0x62}},
};

Method MakeMethod(const Pattern& pattern, bool identity, bool selective) {
  Method method;
  method.Len = 2;
  for (int slot = 1; slot <= 2; ++slot) {
    method.Search[slot] = pattern.search[slot - 1];
    method.Replace[slot] = identity ? pattern.search[slot - 1] : pattern.replace[slot - 1];
  }
  if (selective) {
    // "S" with a full list: every third occurrence is kept, the rest replaced.
    method.Selective = true;
    method.List[0] = 'S';
    for (int entry = 1; entry < 256; ++entry) method.List[entry] = static_cast<std::uint16_t>(3 * entry);
  }
  return method;
}

Bytes Random() {
  Bytes bytes(ChunkSize);
  std::mt19937 engine(7);
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(engine());
  return bytes;
}

// Random bytes with the method's search at every 16th position.
Bytes Dense(const Pattern& pattern) {
  Bytes bytes = Random();
  for (std::size_t at = 5; at + 1 < bytes.size(); at += 16) {
    bytes[at] = pattern.search[0];
    bytes[at + 1] = pattern.search[1];
  }
  return bytes;
}

// The method's search back to back from `offset` on: every other position is an occurrence.
Bytes Pairs(const Pattern& pattern, std::size_t offset = 0) {
  Bytes bytes(ChunkSize);
  for (std::size_t at = offset; at < bytes.size(); ++at) bytes[at] = pattern.search[(at - offset) % 2];
  return bytes;
}

Bytes AllE6() { return Bytes(ChunkSize, 0xE6); }

void Finish(benchmark::State& state, const Method& method) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * ChunkSize);
  state.counters["found"] = static_cast<double>(method.Count);
}

// The same data every pass: the replacement writes back what was there.
void Scan(benchmark::State& state, Method method, Bytes bytes) {
  for (auto _ : state) {
    method.Count = 0;  // change numbers stay those of one chunk
    ScanChunk(&method, bytes.data(), ChunkSize);
    benchmark::ClobberMemory();
  }
  Finish(state, method);
}

// The real replacement on a fresh copy each pass.
void CopyScan(benchmark::State& state, Method method, Bytes pristine) {
  Bytes bytes(pristine.size());
  for (auto _ : state) {
    std::memcpy(bytes.data(), pristine.data(), pristine.size());
    method.Count = 0;
    ScanChunk(&method, bytes.data(), ChunkSize);
    benchmark::ClobberMemory();
  }
  Finish(state, method);
}

void Copy(benchmark::State& state) {
  Bytes pristine = Random();
  Bytes bytes(pristine.size());
  for (auto _ : state) {
    std::memcpy(bytes.data(), pristine.data(), pristine.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * ChunkSize);
}

// One chunk, on a fresh copy each pass, through all three methods: one after
// the other in list order (as the conversion pass did), or in the one pass
// that serves them all.
void AllMethods(benchmark::State& state, bool onePass, Bytes pristine) {
  Method methods[3];
  for (int i = 0; i < 3; ++i) methods[i] = MakeMethod(Patterns[i], false, false);
  methods[0].Next = &methods[1];
  methods[1].Next = &methods[2];
  Bytes bytes(pristine.size());
  for (auto _ : state) {
    std::memcpy(bytes.data(), pristine.data(), pristine.size());
    for (Method& method : methods) method.Count = 0;
    if (onePass)
      ScanAllAtOnce(&methods[0], bytes.data(), ChunkSize);
    else
      for (Method* method = &methods[0]; method != nullptr;) method = ScanChunk(method, bytes.data(), ChunkSize);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * ChunkSize);
}

void RegisterAll() {
  benchmark::RegisterBenchmark("Copy/chunk", Copy);
  for (const Pattern& pattern : Patterns) {
    const std::pair<const char*, Bytes> data[] = {
        {"random", Random()}, {"dense16", Dense(pattern)}, {"pairs", Pairs(pattern)},
        {"pairs_odd", Pairs(pattern, 1)}, {"allE6", AllE6()}};
    for (bool selective : {false, true}) {
      // The selective variant is measured for method 1 only: selection does not depend on the bytes sought.
      if (selective && pattern.search[1] != 0x42) continue;
      const std::string method = std::string(pattern.name) + (selective ? "_S_list" : "");
      for (const auto& [kind, bytes] : data) {
        benchmark::RegisterBenchmark(("Scan/" + method + "/" + kind).c_str(), Scan,
                                     MakeMethod(pattern, true, selective), bytes);
        benchmark::RegisterBenchmark(("CopyScan/" + method + "/" + kind).c_str(), CopyScan,
                                     MakeMethod(pattern, false, selective), bytes);
      }
    }
  }
  const Pattern& first = Patterns[0];
  const std::pair<const char*, Bytes> data[] = {{"random", Random()}, {"dense16", Dense(first)},
                                                {"pairs", Pairs(first)}, {"pairs_odd", Pairs(first, 1)},
                                                {"allE6", AllE6()}};
  for (const auto& [kind, bytes] : data) {
    benchmark::RegisterBenchmark(("AllMethods/" + std::string(kind)).c_str(), AllMethods, false, bytes);
    benchmark::RegisterBenchmark(("OnePass/" + std::string(kind)).c_str(), AllMethods, true, bytes);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QuietOs quiet;
  platform::UseOs(&quiet);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RegisterAll();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  platform::UseOs(nullptr);
  return 0;
}
