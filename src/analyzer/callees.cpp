// The routines a CALL reaches: whether the code after the CALL runs, and where data after it ends.
#include <unordered_set>
#include <vector>

#include "analyzer/descent.h"

namespace analyzer {
namespace {

// Instructions one routine's check may decode; past that it is taken to return.
constexpr int RoutineBudget = 4096;
// Routines within routines looked at to learn that a call never returns.
constexpr int ClassifyDepthMax = 8;

}  // namespace

bool Descent::ResumeAfterCalls() {
  if (afterCalls_.empty()) return false;
  std::vector<AfterCall> calls;
  calls.swap(afterCalls_);
  for (AfterCall& call : calls) {
    // CALL to the next instruction (to learn its own address) runs on there: it is the callee.
    if (call.callee == LinearOf(call.next.cs, call.next.ip)) continue;
    switch (Classify(call.callee)) {
      case Callee::Returns:
        Push(call.next.cs, call.next.ip, call.next.regs, call.next.origin, call.next.tentative);
        break;
      case Callee::InlineData: {
        std::uint16_t resume = 0;
        if (InlineDataEnd(call, resume)) Push(call.next.cs, resume, Registers{}, call.next.origin, call.next.tentative);
        break;
      }
      case Callee::NoReturn:
        map_.afterNoReturn.insert(LinearOf(call.next.cs, call.next.ip));
        break;
    }
  }
  return !work_.empty();
}

Descent::Callee Descent::Nested(std::uint32_t callee) {
  ++classifyDepth_;
  const Callee result = Classify(callee);
  --classifyDepth_;
  return result;
}

// Follows the routine's jumps and branches (not into the routines it calls)
// until a return shows that it can come back.
Descent::Callee Descent::Classify(std::uint32_t callee) {
  if (const auto known = callees_.find(callee); known != callees_.end()) return known->second;
  // While it is being looked at, a call of it from within counts as returning.
  callees_[callee] = Callee::Returns;
  // The routine's CS is that of its first instruction, as the descent decoded it.
  if (!image_.Contains(callee)) return Callee::Returns;
  const std::uint16_t cs = map_.segment[callee - image_.base];
  const auto ip = static_cast<std::uint16_t>(callee - cs * 16u);
  if (ReadsReturnAddress(cs, ip)) {
    callees_[callee] = Callee::InlineData;
    return Callee::InlineData;
  }
  struct Path {
    std::uint16_t ip;
    Registers regs;
  };
  std::vector<Path> paths{{ip, Registers{}}};
  std::unordered_set<std::uint32_t> seen;
  int budget = RoutineBudget;
  Callee result = Callee::NoReturn;
  while (!paths.empty() && result == Callee::NoReturn) {
    Path path = std::move(paths.back());
    paths.pop_back();
    for (;;) {
      const std::uint32_t lin = LinearOf(cs, path.ip);
      if (--budget < 0 || --classifyBudget_ < 0) return callees_[callee] = Callee::Returns;
      if (!seen.insert(lin).second) break;
      const cs_insn* insn = decoder_.At(cs, path.ip);
      if (insn == nullptr) break;
      const cs_x86_op* op = Operand(*insn, 0);
      const auto next = static_cast<std::uint16_t>(path.ip + insn->size);
      if (IsReturn(*insn)) {
        result = Callee::Returns;
        break;
      }
      if (EndsProgram(*insn, path.regs)) break;
      if (IsJump(*insn)) {
        // A jump out of sight (indirect, far) may well come back.
        if (op == nullptr || op->type != X86_OP_IMM || insn->id == X86_INS_LJMP) {
          result = Callee::Returns;
          break;
        }
        path.ip = static_cast<std::uint16_t>(op->imm);
        continue;
      }
      if (IsBranch(*insn) && op != nullptr && op->type == X86_OP_IMM)
        paths.push_back({static_cast<std::uint16_t>(op->imm), path.regs});
      // A routine it calls that never returns ends this path too: looked at
      // now, a few calls deep, where it is not known yet.
      if (insn->id == X86_INS_CALL && op != nullptr && op->type == X86_OP_IMM) {
        const std::uint32_t inner = LinearOf(cs, static_cast<std::uint16_t>(op->imm));
        const auto known = callees_.find(inner);
        if (known != callees_.end() ? known->second == Callee::NoReturn
                                    : classifyDepth_ < ClassifyDepthMax && image_.Contains(inner) &&
                                          map_.Is(image_, inner, Start) && Nested(inner) == Callee::NoReturn)
          break;
      }
      path.regs.Step(*insn, lin, image_);
      path.ip = next;
    }
  }
  return callees_[callee] = result;
}

// Within its first instructions the routine takes its return address: a POP
// into a register before any PUSH, or [BP+2] after PUSH BP / MOV BP,SP.
bool Descent::ReadsReturnAddress(std::uint16_t cs, std::uint16_t ip) {
  bool framed = false;
  int pushed = 0;
  for (int i = 0; i < 8; ++i) {
    const cs_insn* insn = decoder_.At(cs, ip);
    if (insn == nullptr || IsReturn(*insn) || IsJump(*insn) || IsCall(*insn) || IsBranch(*insn) ||
        insn->id == X86_INS_INT)
      return false;
    const cs_x86_op* dest = Operand(*insn, 0);
    const cs_x86_op* src = Operand(*insn, 1);
    if (insn->id == X86_INS_POP) {
      if (pushed-- > 0) {
        ip = static_cast<std::uint16_t>(ip + insn->size);
        continue;
      }
      return dest != nullptr && dest->type == X86_OP_REG && dest->size == 2 && dest->reg != X86_REG_DS &&
             dest->reg != X86_REG_ES && dest->reg != X86_REG_SS;
    }
    if (insn->id == X86_INS_PUSH) {
      // Only a frame (PUSH BP) may come before the return address is taken.
      if (pushed > 0 || dest == nullptr || dest->type != X86_OP_REG || dest->reg != X86_REG_BP) return false;
      ++pushed;
    }
    if (insn->id == X86_INS_MOV && dest != nullptr && src != nullptr && dest->type == X86_OP_REG) {
      if (dest->reg == X86_REG_BP && src->type == X86_OP_REG && src->reg == X86_REG_SP) framed = true;
      if (framed && src->type == X86_OP_MEM && src->mem.base == X86_REG_BP && src->mem.index == X86_REG_INVALID &&
          src->mem.disp == 2)
        return true;
    }
    ip = static_cast<std::uint16_t>(ip + insn->size);
  }
  return false;
}

// The routine takes its return address off the stack and reads the bytes
// there: a string ended by the byte it compares AL with (0 when it compares
// none). The code goes on after that byte.
bool Descent::InlineDataEnd(const AfterCall& call, std::uint16_t& resume) {
  std::uint8_t terminator = 0;
  const std::uint16_t cs = map_.segment[call.callee - image_.base];
  auto ip = static_cast<std::uint16_t>(call.callee - cs * 16u);
  for (int i = 0; i < 32; ++i) {
    const cs_insn* insn = decoder_.At(cs, ip);
    if (insn == nullptr) break;
    const cs_x86_op* dest = Operand(*insn, 0);
    const cs_x86_op* src = Operand(*insn, 1);
    if (insn->id == X86_INS_CMP && dest != nullptr && src != nullptr && dest->type == X86_OP_REG &&
        dest->reg == X86_REG_AL && src->type == X86_OP_IMM) {
      terminator = static_cast<std::uint8_t>(src->imm);
      break;
    }
    if (IsReturn(*insn) || IsJump(*insn)) break;
    ip = static_cast<std::uint16_t>(ip + insn->size);
  }
  const std::uint32_t from = LinearOf(call.next.cs, call.next.ip);
  for (std::uint32_t lin = from; lin < from + 1024 && image_.Contains(lin); ++lin) {
    if (image_.Byte(lin) != terminator) continue;
    MarkData(from, lin - from + 1, "inline data after the CALL before " + Where(call.next.cs, call.next.ip));
    resume = static_cast<std::uint16_t>(call.next.ip + (lin - from) + 1);
    return true;
  }
  MarkData(from, 1, "inline data after the CALL before " + Where(call.next.cs, call.next.ip));
  return false;
}

}  // namespace analyzer
