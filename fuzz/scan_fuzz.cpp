// Fuzz target: the scan and the chunked pass against a plain byte-by-byte
// reference, on random bytes rich in E6, E4, 42 and 61 and random selections.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/conversion.h"
#include "engine/methods.h"
#include "engine/scan.h"
#include "fuzz_os.h"
#include "driver/driver.h"
#include "program.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint8_t HotByte(FuzzedDataProvider& in) {
  static const std::uint8_t hot[] = {0xE6, 0xE4, 0x42, 0x61, 0xCD, 0x60};
  const std::uint8_t pick = in.ConsumeIntegral<std::uint8_t>();
  return pick < 192 ? hot[pick % sizeof hot] : in.ConsumeIntegral<std::uint8_t>();
}

Bytes HotBytes(FuzzedDataProvider& in, std::size_t most) {
  Bytes bytes(in.ConsumeIntegralInRange<std::size_t>(0, most));
  for (std::uint8_t& byte : bytes) byte = HotByte(in);
  return bytes;
}

// A selection letter (0: not selective) and a short list of change numbers.
void Select(FuzzedDataProvider& in, Method& method) {
  static const std::uint16_t letters[] = {0, 'S', 's', 'X', 'x', '+', '-', 26};
  const std::uint16_t letter = letters[in.ConsumeIntegralInRange<int>(0, 7)];
  method.Selective = letter != 0;
  method.List[0] = letter;
  const int entries = in.ConsumeIntegralInRange<int>(0, 6);
  for (int entry = 1; entry <= entries; ++entry) method.List[entry] = in.ConsumeIntegralInRange<std::uint16_t>(0, 24);
}

// The plain scan: every window in order, on the bytes as they are by then.
void ReferenceScan(Method& method, std::uint8_t* bytes, std::int64_t n, std::int64_t first, bool& sense) {
  const std::uint16_t letter = method.Selective ? method.List[0] : 0;
  if (letter == SwitchedOff) return;
  if (letter == 'S' || letter == 's') sense = true;
  if (letter == 'X' || letter == 'x') sense = false;
  const bool byList = letter == 'S' || letter == 's' || letter == 'X' || letter == 'x';
  for (std::int64_t pos = std::max<std::int64_t>(first, 0); pos + method.Len <= n; ++pos) {
    bool match = true;
    for (int i = 0; i < method.Len; ++i) match = match && bytes[pos + i] == method.Search[i + 1];
    if (!match) continue;
    ++method.Count;
    bool listed = false;
    for (int entry = 1; entry < 256; ++entry) listed = listed || (method.Count <= 0xFFFF && method.List[entry] == method.Count);
    if (byList && listed == sense) continue;
    for (int i = 0; i < method.Len; ++i) bytes[pos + i] = method.Replace[i + 1];
  }
}

// One chunk, one method of any length and bytes, any first window.
void OneChunk(FuzzedDataProvider& in) {
  Method method;
  method.Len = static_cast<std::int16_t>(in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(1, 4) : in.ConsumeIntegralInRange<int>(1, 20));
  for (int i = 1; i <= method.Len; ++i) method.Search[i] = HotByte(in);
  for (int i = 1; i <= method.Len; ++i) method.Replace[i] = HotByte(in);
  Select(in, method);
  method.Count = in.ConsumeBool() ? in.ConsumeIntegralInRange<std::int64_t>(0, 8) : in.ConsumeIntegralInRange<std::int64_t>(65525, 65545);
  const bool sense = in.ConsumeBool();
  Bytes bytes = HotBytes(in, 400);
  const auto n = static_cast<std::int64_t>(bytes.size());
  const std::int64_t first = in.ConsumeIntegralInRange<std::int64_t>(-2, n + 2);

  Method expected = method;
  Bytes want = bytes;
  bool wantSense = sense;
  ReferenceScan(expected, want.data(), n, first, wantSense);

  Program.SelectSense = sense;
  const long steps = TheFuzzOs().spinnerSteps;
  // The chunk alone on the heap, so that any read past its end is seen.
  auto* chunk = new std::uint8_t[bytes.size() + 1];
  if (!bytes.empty()) std::memcpy(chunk, bytes.data(), bytes.size());
  ScanChunk(&method, chunk, n, first);
  FUZZ_CHECK(std::equal(want.begin(), want.end(), chunk));
  delete[] chunk;
  FUZZ_CHECK(method.Count == expected.Count);
  FUZZ_CHECK(Program.SelectSense == wantSense);
  FUZZ_CHECK(TheFuzzOs().spinnerSteps - steps == (method.Selective && method.List[0] == SwitchedOff ? 0 : 1));
}

// The pass as it was first written: chunk after chunk, every method in list
// order over each, windows across a boundary examined with the later chunk.
Bytes ReferencePass(std::vector<Method>& methods, const Bytes& file, std::int64_t chunk, bool& sense) {
  std::int64_t longest = 1;
  for (const Method& method : methods) longest = std::max<std::int64_t>(longest, method.Len);
  Bytes out, data;
  std::int64_t held = 0, pos = 0, remaining = static_cast<std::int64_t>(file.size());
  for (bool last = false; !last;) {
    std::int64_t length = chunk;
    if (remaining < chunk) {
      length = remaining;
      last = true;
    }
    data.insert(data.end(), file.begin() + pos, file.begin() + pos + length);
    const auto total = static_cast<std::int64_t>(data.size());
    for (Method& method : methods) ReferenceScan(method, data.data(), total, held - (method.Len - 1), sense);
    const std::int64_t keep = last ? 0 : std::min(total, longest - 1);
    out.insert(out.end(), data.begin(), data.end() - keep);
    data.erase(data.begin(), data.end() - keep);
    held = keep;
    pos += length;
    remaining -= length;
  }
  return out;
}

// The pass over a whole file in small chunks, several a transfer, against the
// reference: the three built-in methods (served by one pass over each
// transfer), or up to three methods of any length and bytes (two-byte ones
// sometimes served by one pass too, the others chunk by chunk).
void Pass(FuzzedDataProvider& in) {
  ResetProgram();
  if (in.ConsumeBool()) {
    BuildBuiltInMethods();
  } else {
    const int count = in.ConsumeIntegralInRange<int>(1, 3);
    for (int made = 0; made < count; ++made) {
      MethodTemplate from;
      from.TemplateLen = static_cast<std::int16_t>(in.ConsumeBool() ? 2 : in.ConsumeIntegralInRange<int>(1, 20));
      for (int i = 1; i <= from.TemplateLen; ++i) from.Search[i] = HotByte(in);
      for (int i = 1; i <= from.TemplateLen; ++i) from.Replace[i] = HotByte(in);
      CreateMethod(from);
    }
  }
  ReverseMethodList();
  int active = 0;
  std::vector<Method> expected;
  for (Method* method = Program.MethodList; method != nullptr; method = method->Next) {
    Select(in, *method);
    active += method->Selective && method->List[0] == SwitchedOff ? 0 : 1;
    expected.push_back(*method);
  }
  const bool sense = in.ConsumeBool();
  const std::int64_t chunk = in.ConsumeBool() ? in.ConsumeIntegralInRange<std::int64_t>(1, 40) : in.ConsumeIntegralInRange<std::int64_t>(1, ChunkSize);
  const std::int64_t perTransfer = in.ConsumeIntegralInRange<std::int64_t>(1, 6);
  const Bytes file = HotBytes(in, 3000);
  const auto size = static_cast<std::int64_t>(file.size());

  bool wantSense = sense;
  const Bytes want = ReferencePass(expected, file, chunk, wantSense);

  FuzzOs& os = TheFuzzOs();
  os.source = std::string_view(reinterpret_cast<const char*>(file.data()), file.size());
  os.readPos = 0;
  os.dest.clear();
  const long steps = os.spinnerSteps;
  Program.SelectSense = sense;
  PassChunks(FuzzOs::SourceHandle, FuzzOs::DestHandle, size, chunk, perTransfer);

  FUZZ_CHECK(os.readPos == file.size());
  FUZZ_CHECK(os.dest.size() == want.size() && std::equal(want.begin(), want.end(), reinterpret_cast<const std::uint8_t*>(os.dest.data())));
  std::size_t index = 0;
  for (const Method* method = Program.MethodList; method != nullptr; method = method->Next, ++index)
    FUZZ_CHECK(method->Count == expected[index].Count);
  FUZZ_CHECK(Program.SelectSense == wantSense);
  // One spinner step per chunk and method, counted as the file's chunks: size / chunk + 1.
  FUZZ_CHECK(os.spinnerSteps - steps == (size / chunk + 1) * active);
  ResetProgram();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  try {
    if (in.ConsumeBool())
      OneChunk(in);
    else
      Pass(in);
  } catch (const ProgramEnd&) {
    FuzzCheckFailed("the scan and the pass never end the program here", __FILE__, __LINE__);
  }
  return 0;
}
