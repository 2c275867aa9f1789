// relso-scan's analysis of one program: every occurrence the converter finds, judged instruction or not.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace analyzer {

enum class Verdict { Instruction, NotInstruction, Unsure };

struct Finding {
  int method = 0;                 // 1: OUT 42h,AL; 2: OUT 61h,AL; 3: IN AL,61h
  std::int64_t changeNumber = 0;  // as the converter numbers it
  std::int64_t offset = 0;        // in the file
  std::string address;            // seg:off in the load image; empty outside it
  Verdict verdict = Verdict::Unsure;
  std::string reason;
  std::vector<std::string> context;  // disassembly around it; the line holding it starts with ">"
};

// OUT DX,AL or IN AL,DX that reaches, or may reach, the speaker: no method
// converts these, so the sounds they make stay on the PC speaker.
struct DxAccess {
  std::int64_t offset = 0;  // in the file
  std::string address;      // seg:off in the load image
  std::string instruction;  // "OUT DX,AL" or "IN AL,DX"
  std::string port;         // "42h" or "61h"; empty where DX is not known there
};

struct Analysis {
  std::string format;  // "COM" or "EXE"
  std::string packer;  // empty when none is recognised
  std::string note;    // what is odd about the file's layout
  std::string entry;   // CS:IP
  std::int64_t size = 0;
  std::int64_t imageStart = 0;
  std::int64_t imageSize = 0;
  std::int64_t relocations = 0;
  std::vector<Finding> findings;
  std::vector<DxAccess> dxAccesses;
};

inline constexpr int MethodCount = 3;
// The accesses through DX named in a report, at most.
inline constexpr std::size_t DxAccessesMax = 1000;

// Judges every occurrence of the three methods in the program's bytes.
// `context` adds the disassembly around each one.
Analysis AnalyzeProgram(std::span<const std::uint8_t> bytes, bool context);

// The same in two steps, for reports that never hold every finding at once:
// the layout alone (no findings), then each occurrence handed to `take` in
// file order as soon as it is judged; the accesses through DX are returned.
Analysis DescribeProgram(std::span<const std::uint8_t> bytes);
std::vector<DxAccess> JudgeOccurrences(std::span<const std::uint8_t> bytes, bool context,
                                       const std::function<void(Finding&&)>& take);

const char* VerdictName(Verdict verdict);
// "OUT 42h,AL" and so on.
const char* MethodName(int method);

}  // namespace analyzer
