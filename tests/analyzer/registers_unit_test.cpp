// What the descent knows of registers: a memory operand's segment, segments followed through constants; branch targets in reports.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "analyzer/decoder.h"
#include "analyzer/image.h"
#include "analyzer/registers.h"

namespace {

using namespace analyzer;

std::vector<std::uint8_t> CodeBytes(const std::string& text) { return {text.begin(), text.end()}; }

// The registers once each instruction of CODE, a COM program, has run in turn;
// none (and a failure) where an instruction does not decode.
std::optional<Registers> RunThrough(const std::string& code) {
  const auto bytes = CodeBytes(code);
  const ProgramImage image = ReadProgramImage(bytes);
  Decoder decoder(image);
  Registers regs = Registers::AtEntry(image);
  for (std::uint16_t ip = 0x100; ip < 0x100 + code.size();) {
    const cs_insn* insn = decoder.At(0, ip);
    if (insn == nullptr) {
      ADD_FAILURE() << "no instruction at " << ip;
      return std::nullopt;
    }
    const std::uint16_t size = insn->size;
    regs.Step(*insn, ip, image);
    ip = static_cast<std::uint16_t>(ip + size);
  }
  return regs;
}

TEST(MemorySegment, BpAndSpBasedUseSsAnOverrideWins) {
  const struct {
    const char* name;
    std::string code;
    x86_reg segment;
  } rows[] = {
      {"mov ax,[bp+2]", "\x8B\x46\x02", X86_REG_SS},
      {"mov ax,[bp+di]", "\x8B\x03", X86_REG_SS},
      {"mov ax,[si]", "\x8B\x04", X86_REG_DS},
      {"mov ax,[bx+di]", "\x8B\x01", X86_REG_DS},
      {"mov ax,[1234h]", std::string("\xA1\x34\x12", 3), X86_REG_DS},
      {"mov ax,es:[bp+2]", "\x26\x8B\x46\x02", X86_REG_ES},
      {"mov ax,ss:[bx]", "\x36\x8B\x07", X86_REG_SS},
      {"mov ax,cs:[si]", "\x2E\x8B\x04", X86_REG_CS},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto bytes = CodeBytes(row.code);
    const ProgramImage image = ReadProgramImage(bytes);
    Decoder decoder(image);
    const cs_insn* insn = decoder.At(0, 0x100);
    ASSERT_NE(insn, nullptr);
    const cs_x86_op* mem = Operand(*insn, 1);
    ASSERT_NE(mem, nullptr);
    EXPECT_EQ(MemorySegment(*mem), row.segment);
  }
}

// Reports write branch targets as 16-bit code has them: a near one as an
// offset, wrapping below 0; a far one as segment:offset.
TEST(DecoderText, BranchTargetsAsSixteenBitCodeHasThem) {
  const struct {
    const char* name;
    std::string code;
    const char* text;
  } rows[] = {
      {"jo back", "\x70\xE0", "jo 0xe2"},
      {"jmp below 0", "\xE9\xF0\xFE", "jmp 0xfff3"},
      {"call back", "\xE8\x10\xFE", "call 0xff13"},
      {"jmp ahead", "\xEB\x10", "jmp 0x112"},
      {"call far", "\x9A\xF2\xC6\xE6\x61", "lcall 0x61e6:0xc6f2"},
      {"jmp far", "\xEA\x81\xE6\x42\x7D", "ljmp 0x7d42:0xe681"},
      {"in al,61h", "\xE4\x61", "in al, 0x61"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto bytes = CodeBytes(row.code);
    const ProgramImage image = ReadProgramImage(bytes);
    Decoder decoder(image);
    EXPECT_EQ(decoder.Text(0, 0x100), row.text);
  }
}

// Show that DS set from CS plus a constant, as C start-up code does, stays a
// segment of the program, and that other arithmetic keeps plain numbers plain.
TEST(Registers, FollowSegmentsThroughConstants) {
  const std::string code = std::string("\x8C\xCA"            // mov dx,cs
                                       "\x81\xC2\xCE\x00"    // add dx,0CEh
                                       "\x8E\xDA"            // mov ds,dx
                                       "\x42"                // inc dx
                                       "\xBE\x08\x00"        // mov si,8
                                       "\x83\xEE\x02"        // sub si,2
                                       "\x8B\x1C",           // mov bx,[si]
                                       17);
  const std::optional<Registers> ran = RunThrough(code);
  ASSERT_TRUE(ran.has_value());
  const Registers& regs = *ran;
  const auto ds = regs.Get(X86_REG_DS);
  ASSERT_TRUE(ds.has_value());
  EXPECT_EQ(ds->value, 0xCE);
  EXPECT_TRUE(ds->relative);
  ASSERT_TRUE(regs.Get(X86_REG_DX).has_value());
  EXPECT_EQ(regs.Get(X86_REG_DX)->value, 0xCF);
  ASSERT_TRUE(regs.Get(X86_REG_SI).has_value());
  EXPECT_EQ(regs.Get(X86_REG_SI)->value, 6);
  EXPECT_FALSE(regs.Get(X86_REG_SI)->relative);
  // BX was loaded from DS:SI: a table there, not a known value.
  EXPECT_FALSE(regs.Get(X86_REG_BX).has_value());
  const auto loaded = regs.LoadedFrom(X86_REG_BX);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->at, 0xCE * 16u + 6);
  EXPECT_TRUE(loaded->table);
}

// Show that 386-era code keeps what real mode uses in the low word of its
// 32-bit registers (MOV EDX,61h / MOVZX EAX,DL), and that a routine a CALL
// reaches finds the return address on top of its stack, not the word the
// caller pushed before the CALL.
TEST(Registers, FollowWideRegistersAndTheReturnAddress) {
  const std::string code = std::string("\x66\xBA\x61\x00\x00\x00"  // mov edx,61h
                                       "\x66\x0F\xB6\xC2"          // movzx eax,dl
                                       "\x68\x34\x12",              // push 1234h
                                       13);
  const std::optional<Registers> ran = RunThrough(code);
  ASSERT_TRUE(ran.has_value());
  const Registers& regs = *ran;
  ASSERT_TRUE(regs.Get(X86_REG_DX).has_value());
  EXPECT_EQ(regs.Get(X86_REG_DX)->value, 0x61);
  ASSERT_TRUE(regs.Get(X86_REG_AX).has_value());
  EXPECT_EQ(regs.Get(X86_REG_AX)->value, 0x61);
  ASSERT_TRUE(regs.Top().has_value());
  EXPECT_EQ(regs.Top()->value, 0x1234);
  for (const bool far : {false, true}) {
    SCOPED_TRACE(far ? "far" : "near");
    const Registers callee = regs.Called(far);
    EXPECT_FALSE(callee.Top().has_value());
    const auto pushed = callee.Below(far ? 2 : 1);
    ASSERT_TRUE(pushed.has_value());
    EXPECT_EQ(pushed->value, 0x1234);
  }
}

// Show that one string instruction steps SI and DI by its size, down after
// STD, and a repeated one leaves them unknown; and that a word loaded
// through registers all known is the one word at that address.
TEST(Registers, StepStringPointersAndKnowWhereAWordWasRead) {
  const struct {
    const char* name;
    std::string code;
    std::optional<std::uint16_t> si, di;
    bool exact;  // DX was loaded from the address in SI+2 before the last instructions
  } rows[] = {
      {"lodsb", std::string("\xBE\x10\x00\x8B\x54\x02\xAC", 7), 0x11, std::nullopt, true},
      {"lodsw", std::string("\xBE\x10\x00\x8B\x54\x02\xAD", 7), 0x12, std::nullopt, true},
      {"std / lodsb", std::string("\xBE\x10\x00\x8B\x54\x02\xFD\xAC", 8), 0x0F, std::nullopt, true},
      {"movsw", std::string("\xBE\x10\x00\xBF\x20\x00\x8B\x54\x02\xA5", 10), 0x12, 0x22, true},
      {"stosb", std::string("\xBE\x10\x00\xBF\x20\x00\x8B\x54\x02\xAA", 10), 0x10, 0x21, true},
      {"rep movsb", std::string("\xBE\x10\x00\xBF\x20\x00\x8B\x54\x02\xF3\xA4", 11), std::nullopt, std::nullopt, true},
      {"si unknown", std::string("\x8B\x54\x02\xAC", 4), std::nullopt, std::nullopt, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<Registers> ran = RunThrough(row.code);
    ASSERT_TRUE(ran.has_value());
    const Registers& regs = *ran;
    const auto value = [](std::optional<Known> known) {
      return known ? std::optional<std::uint16_t>(known->value) : std::nullopt;
    };
    EXPECT_EQ(value(regs.Get(X86_REG_SI)), row.si);
    EXPECT_EQ(value(regs.Get(X86_REG_DI)), row.di);
    const auto loaded = regs.LoadedFrom(X86_REG_DX);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->exact, row.exact);
    if (row.exact) {
      EXPECT_EQ(loaded->at, 0x12u);
    }
  }
}

}  // namespace
