// Fuzz target: the MAK reader on arbitrary bytes must end, never crash, and
// leave selections the scan can use.
#include <cstdint>
#include <string_view>

#include "engine/mak_text.h"
#include "engine/methods.h"
#include "engine/scan.h"
#include "fuzz_os.h"
#include "driver/driver.h"
#include "program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TheFuzzOs();
  ResetProgram();
  try {
    BuildBuiltInMethods();
    ReverseMethodList();
    MakText text(std::string_view(reinterpret_cast<const char*>(data), size));
    ReadMakText(text);
    FUZZ_CHECK(text.Exhausted() || text.AtEof());

    // Whatever was selected, every method still scans a chunk of its own
    // occurrences within bounds and counts each one.
    std::uint8_t chunk[] = {0xE6, 0x42, 0xE6, 0x61, 0xE4, 0x61, 0xE6, 0x42, 0xE6, 0x61, 0xE4, 0x61};
    for (Method* method = Program.MethodList; method != nullptr;) method = ScanChunk(method, chunk, sizeof chunk);
    int number = 1;
    for (const Method* method = Program.MethodList; method != nullptr; method = method->Next, ++number) {
      const bool off = method->Selective && method->List[0] == SwitchedOff;
      FUZZ_CHECK(method->Count == (off ? 0 : 2));
    }
    FUZZ_CHECK(number == 4);
  } catch (const ProgramEnd&) {
    FuzzCheckFailed("a MAK text in memory never ends the program", __FILE__, __LINE__);
  }
  ResetProgram();
  return 0;
}
