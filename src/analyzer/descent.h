// Recursive descent over the load image: which bytes are instructions, reached how, and which are proven data.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "analyzer/decoder.h"
#include "analyzer/image.h"
#include "analyzer/registers.h"

namespace analyzer {

enum Mark : std::uint8_t { Start = 1, Interior = 2, Data = 4 };

// OUT DX,AL or IN AL,DX in reached code, with what DX holds there when known.
struct PortAccess {
  std::uint32_t lin = 0;
  std::uint16_t cs = 0;
  bool out = false;
  std::optional<std::uint16_t> port;
};

// What the descent learned, per byte of the load image (index: linear address - base).
struct CodeMap {
  std::vector<std::uint8_t> mark;
  std::vector<std::uint16_t> segment;  // at an instruction start: its CS
  std::vector<std::uint16_t> why;      // at a start: index into `reasons` of how it was reached; at data: why it is data
  std::vector<std::string> reasons;
  std::set<std::uint16_t> codeSegments;
  std::set<std::uint16_t> dataSegments;  // values the reached code puts in DS, counted from the load segment
  std::uint32_t codeEnd = 0;             // past the last reached instruction
  bool wide = false;                     // the code is 386-era: 32-bit operands and addresses, 0Fh opcodes
  std::vector<PortAccess> portAccesses;  // through DX, in the order reached
  std::set<std::uint32_t> afterNoReturn;  // right after a CALL of a routine that never returns
  bool speakerPorts = false;             // the code holds 42h or 61h as a word: a port it may put in DX
  // Places past an EXE's load image (file offsets) that the code reads into
  // memory with INT 21h and then calls or jumps to: entry points of its overlay.
  std::vector<std::int64_t> overlayEntries;

  // The highest code segment whose 64 KB hold `lin`: none holds it when that one does not.
  std::optional<std::uint16_t> CodeSegmentHolding(std::uint32_t lin) const {
    auto above = codeSegments.upper_bound(static_cast<std::uint16_t>(std::min<std::uint32_t>(lin >> 4, 0xFFFF)));
    if (above == codeSegments.begin()) return std::nullopt;
    const std::uint16_t cs = *--above;
    if (lin - cs * 16u >= 0x10000) return std::nullopt;
    return cs;
  }
  bool Is(const ProgramImage& image, std::uint32_t lin, std::uint8_t bits) const {
    return image.Contains(lin) && (mark[lin - image.base] & bits) != 0;
  }
};

// From the entry point, or from `entries` (linear addresses) where given: an overlay's.
CodeMap Descend(const ProgramImage& image, Decoder& decoder, const std::vector<std::uint32_t>& entries = {});

// The machinery of Descend, shared by its source files.
class Descent {
 public:
  Descent(const ProgramImage& image, Decoder& decoder);
  CodeMap Run(const std::vector<std::uint32_t>& entries);

 private:
  struct Work {
    std::uint16_t cs = 0, ip = 0;
    Registers regs;
    std::uint16_t origin = 0;
    // Reached through a word in data that looks like a code address: the
    // path ends where it runs into bytes the code uses as data.
    bool tentative = false;
  };
  // The code after a CALL, resumed once the callee is known to return.
  struct AfterCall {
    std::uint32_t callee = 0;
    Work next;
  };
  // An indirect JMP or CALL through memory: a table indexed by a register, or one stored pointer.
  struct Indirect {
    std::uint16_t cs = 0;
    std::uint32_t at = 0;     // linear address of the table or pointer
    bool indexed = false;
    bool far = false;
    std::uint32_t size = 2;   // bytes of one entry: 2 or 4 near, 4 or 6 far; only the low word is an offset
    std::uint32_t stride = 2; // bytes from one entry to the next
    std::uint32_t site = 0;   // linear address of the JMP or CALL
    std::uint16_t origin = 0;
    bool list = false;        // a register loaded from it is called: a list that may hold empty slots
    std::uint32_t entries = 0;  // at most this many, where the code bounds the index; 0: not bounded
    bool throughDs = false;     // read through DS where the path did not know it: placed by ResolveIndirect
  };
  enum class Callee { Returns, NoReturn, InlineData };
  // Bytes of the file the code reads into memory with INT 21h (3Fh) after
  // moving the file pointer (42h): `count` bytes at `at` from file offset `offset`.
  struct FileRead {
    std::uint32_t at = 0;
    std::uint32_t count = 0;
    std::int64_t offset = 0;
  };

  const ProgramImage& image_;
  Decoder& decoder_;
  CodeMap map_;
  std::vector<Work> work_;
  std::vector<AfterCall> afterCalls_;
  std::vector<Indirect> indirect_;
  std::map<std::uint32_t, Known> stored_;  // words the code writes to fixed addresses
  std::unordered_map<std::uint32_t, Callee> callees_;
  std::int64_t classifyBudget_ = 0;  // instructions all checks of routines together may decode
  std::int64_t roundsBudget_ = 0;    // instructions all further rounds of loops together may follow
  std::size_t indirectDone_ = 0;
  std::vector<bool> farPointerDone_;
  std::set<std::uint32_t> dataPointers_;  // far pointers the code loads with LES or LDS
  bool exeOpened_ = false;                   // the file INT 21h/3Dh last opened is named *.EXE: the program's own
  std::optional<std::int64_t> filePointer_;  // where INT 21h/42h last moved its file pointer, when known
  std::vector<FileRead> fileReads_;
  bool deadSwitchesDone_ = false;
  int wideInstructions_ = 0;
  int classifyDepth_ = 0;

  // descent.cpp
  void Push(std::uint16_t cs, std::uint16_t ip, const Registers& regs, std::uint16_t origin, bool tentative = false);
  bool IntoOverlay(std::uint32_t lin);
  void PortThroughDx(const Work& work, const cs_insn& insn, std::uint32_t lin);
  void LoadFarPointer(const Work& work, const cs_insn& insn);
  bool InDataSegment(std::uint16_t cs, std::uint32_t target) const;
  void Walk(Work work);
  void Rounds(Work work, std::uint32_t head, const std::vector<std::uint32_t>& path);
  std::optional<std::uint16_t> Value(const Work& work, const cs_insn& insn, const cs_x86_op& op) const;
  bool Step(Work& work, const cs_insn& insn, std::uint32_t lin);
  void Interrupt(const Work& work, std::uint8_t number);
  void Store(const Work& work, const cs_insn& insn, std::uint32_t lin);
  void DirectTransfer(Work& work, const cs_insn& insn, std::uint32_t lin, bool call);
  void IndirectTransfer(const Work& work, const cs_insn& insn, std::uint32_t lin);
  void MarkInstruction(std::uint32_t lin, int size, std::uint16_t cs, std::uint16_t origin);
  void MarkData(std::uint32_t from, std::uint32_t count, const std::string& reason);
  std::uint16_t Reason(std::string text);
  std::string Where(std::uint16_t cs, std::uint16_t ip) const;
  std::optional<std::uint32_t> DataAddress(const Work& work, const cs_x86_op& op) const;
  std::optional<std::uint16_t> Offset(const Work& work, const cs_x86_op& op) const;

  // callees.cpp
  bool ResumeAfterCalls();
  Callee Classify(std::uint32_t callee);
  Callee Nested(std::uint32_t callee);
  bool InlineDataEnd(const AfterCall& call, std::uint16_t& resume);
  bool ReadsReturnAddress(std::uint16_t cs, std::uint16_t ip);

  // references.cpp
  bool ResolveIndirect();
  bool PlaceThroughDs(Indirect& site) const;
  bool ReadTable(const Indirect& site);
  bool PlausibleCode(std::uint32_t lin) const;
  bool RoutineStart(std::uint32_t lin) const;
  bool FarPointersInData();
  bool DeadSwitches();
  std::optional<std::uint32_t> SwitchCases(std::uint32_t jump, x86_reg index, bool doubled);
  void DataThroughPointers();
  std::optional<std::uint32_t> FarPointerTarget(std::uint32_t at) const;
};

}  // namespace analyzer
