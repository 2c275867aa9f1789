// Conversion methods: the built-in search-and-replace rules and their list.
#include "engine/methods.h"

#include <new>

#include "program.h"

namespace {

// Each row's two bytes land in slots 1 and 2 of a method; slot 0 stays unused.
struct BuiltIn {
  std::uint8_t search[2];
  std::uint8_t replace[2];
};

// OUT 42h,AL -> INT 60h; OUT 61h,AL -> INT 61h; IN AL,61h -> INT 62h.
constexpr BuiltIn BuiltInMethods[] = {
    {{0xE6, 0x42}, {0xCD, 0x60}},
    {{0xE6, 0x61}, {0xCD, 0x61}},
    {{0xE4, 0x61}, {0xCD, 0x62}},
};

}  // namespace

// Pushing at the head leaves the list in reverse creation order until ReverseMethodList runs.
void CreateMethod(const MethodTemplate& from) {
  auto* method = new (std::nothrow) Method;
  if (method == nullptr) NotEnoughMemory();
  method->Len = from.TemplateLen;
  for (int slot = 1; slot <= from.TemplateLen; ++slot) {
    method->Search[slot] = from.Search[slot];
    method->Replace[slot] = from.Replace[slot];
  }
  method->Next = Program.MethodList;
  Program.MethodList = method;
}

// Relinks the nodes in place, so the built-ins run 1, 2, 3 and MethodNumber(1) is OUT 42h,AL.
void ReverseMethodList() {
  Method* reversed = nullptr;
  for (Method* method = Program.MethodList; method != nullptr;) {
    Method* next = method->Next;
    method->Next = reversed;
    reversed = method;
    method = next;
  }
  Program.MethodList = reversed;
}

void BuildBuiltInMethods() {
  for (const BuiltIn& row : BuiltInMethods) {
    MethodTemplate from;
    from.TemplateLen = 2;
    for (int slot = 1; slot <= 2; ++slot) {
      from.Search[slot] = row.search[slot - 1];
      from.Replace[slot] = row.replace[slot - 1];
    }
    CreateMethod(from);
  }
}

// Letter '-' as List[0] is what the scan treats as switched off.
void ApplyLowConversion() {
  for (int number = 2; number <= 3; ++number) {
    Method* method = MethodNumber(number);
    method->Selective = true;
    method->List[0] = SwitchedOff;
  }
  PrintLine(" Low Convertion only.");
}

// Both pairs must come from the same row: a search of one built-in with another's replacement
// gives false.
bool IsBuiltInReplacement(const std::uint8_t* original, const std::uint8_t* converted) {
  for (const BuiltIn& row : BuiltInMethods)
    if (original[0] == row.search[0] && original[1] == row.search[1] && converted[0] == row.replace[0] &&
        converted[1] == row.replace[1])
      return true;
  return false;
}

// Zero or negative gives none; past the end the walk reaches null, e.g. number 4 on three methods.
Method* MethodNumber(int number) {
  Method* method = Program.MethodList;
  for (int i = 1; i < number && method != nullptr; ++i) method = method->Next;
  return number >= 1 ? method : nullptr;
}

// The head moves on before each delete, so the list never names a freed method.
void FreeMethodList() {
  while (Method* method = Program.MethodList) {
    Program.MethodList = method->Next;
    delete method;
  }
}
