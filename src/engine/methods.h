// Conversion methods: the built-in search-and-replace rules and their list.
#pragma once

#include <cstdint>

inline constexpr int MethodSlots = 21;  // slots 1 to 20 hold bytes; slot 0 is unused
inline constexpr std::uint16_t SwitchedOff = '-';

struct Method {
  std::uint8_t Search[MethodSlots] = {};
  std::uint8_t Replace[MethodSlots] = {};
  std::int16_t Len = 0;
  bool Selective = false;
  // Entry 0: the selection letter; entries 1 to 255: the listed change numbers, 0 for none.
  std::uint16_t List[256] = {};
  Method* Next = nullptr;
  // Occurrences found so far; right after one is counted, its change number.
  std::int64_t Count = 0;
};

struct MethodTemplate {
  std::uint8_t Search[MethodSlots] = {};
  std::uint8_t Replace[MethodSlots] = {};
  std::int16_t TemplateLen = 0;
};

// Allocates a method from the template and puts it at the head of the list.
void CreateMethod(const MethodTemplate& from);
void ReverseMethodList();
// Creates OUT 42h,AL / OUT 61h,AL / IN AL,61h in this order (the list then runs 3, 2, 1).
void BuildBuiltInMethods();
// Switches methods 2 and 3 off and says so.
void ApplyLowConversion();
// True when the two bytes at `original` are the search bytes of a built-in
// method and the two at `converted` its replacement.
bool IsBuiltInReplacement(const std::uint8_t* original, const std::uint8_t* converted);
// The n-th method of the list, counted from 1; none when the list is shorter.
Method* MethodNumber(int number);
void FreeMethodList();
