// Speaker accesses through DX in 386-era code no path reaches: each named, with what DX holds where it is known.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyzer/analyzer.h"

namespace {

using namespace analyzer;

std::vector<std::uint8_t> FromHex(const std::string& hex) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

// Each program is a .COM whose reached code is 386-era (MOVZX ESP,SP; MOV EAX,1;
// MOV EBX,EAX), holds 61h as a word (MOV CX,61h) and ends (MOV AX,4C00h; INT
// 21h; O32 RET); the routines after it no path reaches.
const std::string Reached = "660fb7e466b8010000006689c3b96100b8004ccd2166c3";

TEST(SpeakerThroughDx, NamedInRoutinesNoPathReaches) {
  const struct {
    const char* name;
    std::string routines;
    std::vector<DxAccess> named;
  } rows[] = {
      // MOV AX,[12Ch]; MOV EDX,61h; OUT DX,AL; O32 RET: the zeros of the
      // immediate right before the OUT start no routine of their own.
      {"port from a 32-bit immediate", "a12c0166ba61000000ee66c3", {{0x20, "0000:0120", "OUT DX,AL", "61h"}}},
      // MOV EDX,[ESP+4]; IN AL,DX; O32 RET: the byte read is what it returns.
      {"a helper returning the byte it reads", "66678b542404ec66c3", {{0x1D, "0000:011D", "IN AL,DX", ""}}},
      // After a zero: PUSH EAX; MOV EAX,[ESP+8]; CMP EAX,1; JA done; JMP
      // [table+EAX*4]; off: MOV DX,61h; IN AL,DX; AND AL,0FCh; OUT DX,AL;
      // done: POP EAX; O32 RET (twice); table: DD done, off. The case pops
      // what the routine pushed: code through the switch, no routine of its own.
      {"a case of a switch no path reaches",
       "00665066678b4424086683f80177146667ff248540010000ba6100ec24fcee665866c3665866c300003a0100002f010000",
       {{0x32, "0000:0132", "IN AL,DX", "61h"}, {0x35, "0000:0135", "OUT DX,AL", "61h"}}},
      // MOVZX ECX,WORD [ESP+4]; LEA EAX,[ECX+0C2h]; MOV DX,42h; OUT DX,AL;
      // MOV AL,AH; MOV DX,42h; OUT DX,AL; O32 RET: LEA makes the byte, and the
      // C2 00 00 in its displacement is no return that ends code before the OUT.
      {"a divisor made with LEA", "67660fb74c240467668d81c2000000ba4200ee88e0ba4200ee66c3",
       {{0x29, "0000:0129", "OUT DX,AL", "42h"}, {0x2F, "0000:012F", "OUT DX,AL", "42h"}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Analysis analysis = AnalyzeProgram(FromHex(Reached + row.routines + "0000"), false);
    ASSERT_EQ(analysis.dxAccesses.size(), row.named.size());
    for (std::size_t i = 0; i < row.named.size(); ++i) {
      EXPECT_EQ(analysis.dxAccesses[i].offset, row.named[i].offset);
      EXPECT_EQ(analysis.dxAccesses[i].address, row.named[i].address);
      EXPECT_EQ(analysis.dxAccesses[i].instruction, row.named[i].instruction);
      EXPECT_EQ(analysis.dxAccesses[i].port, row.named[i].port);
    }
  }
}

}  // namespace
