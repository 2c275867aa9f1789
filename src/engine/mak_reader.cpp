// The MAK file reader: entries that switch methods off or choose occurrences by change number.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "engine/conversion.h"
#include "engine/mak_text.h"
#include "engine/methods.h"
#include "fileio/fileio.h"
#include "program.h"

namespace {

constexpr std::uint8_t CtrlZ = 26;

bool IsMethodDigit(std::uint8_t c) { return c >= '1' && c <= '4'; }

bool IsLetter(std::uint8_t c) {
  return c == '+' || c == '-' || c == 'S' || c == 'X' || c == 's' || c == 'x';
}

// The digit wait: bytes up to a method digit; 0 when the file ends first.
int MethodDigit(MakText& text) {
  while (!text.Exhausted()) {
    const std::uint8_t c = text.NextChar();
    if (IsMethodDigit(c)) return c - '0';
  }
  return 0;
}

// The letter of an entry and, for S and X, its list of change numbers.
void ReadSelection(MakText& text, std::uint16_t (&list)[MakListMax + 1]) {
  std::uint8_t letter = 0;
  do letter = text.NextChar();
  while (!IsLetter(letter) && !text.AtEof());
  list[0] = letter;
  if (letter == '+' || letter == '-') return;
  for (int entry = 1; entry <= MakListMax; ++entry) {
    const MakNumber number = text.ReadNumber();
    list[entry] = static_cast<std::uint16_t>(static_cast<std::uint32_t>(number.value));
    if (number.malformed || text.AtEol()) break;
  }
}

}  // namespace

bool MakText::Fill() {
  if (pos_ < length_) return true;
  if (atEnd_ || handle_ < 0) return false;
  pos_ = 0;
  length_ = ReadAvailable(handle_, sizeof buffer_, buffer_);
  atEnd_ = length_ == 0;
  return !atEnd_;
}

std::uint8_t MakText::NextChar() { return Fill() ? data_[pos_++] : CtrlZ; }

bool MakText::AtEof() { return !Fill() || data_[pos_] == CtrlZ; }

// A file saved with LF line ends means what it says: a bare LF ends a line too.
bool MakText::AtEol() { return AtEof() || data_[pos_] == '\r' || data_[pos_] == '\n'; }

bool MakText::Exhausted() { return !Fill(); }

void MakText::SkipLine() {
  while (!AtEof()) {
    const std::uint8_t c = data_[pos_++];
    if (c == '\n') return;
    if (c == '\r') {
      if (Fill() && data_[pos_] == '\n') ++pos_;
      return;
    }
  }
}

MakNumber MakText::ReadNumber() {
  while (Fill() && data_[pos_] <= ' ' && data_[pos_] != CtrlZ) ++pos_;
  std::string token;
  while (Fill() && data_[pos_] > ' ') {
    if (token.size() < 32) token += static_cast<char>(data_[pos_]);
    ++pos_;
  }
  return ConvertNumber(token);
}

MakNumber ConvertNumber(std::string_view token) {
  if (token.empty()) return {0, false};
  bool negative = false;
  if (token[0] == '+' || token[0] == '-') {
    negative = token[0] == '-';
    token.remove_prefix(1);
  }
  const bool hex = !token.empty() && token[0] == '$';
  if (hex) token.remove_prefix(1);
  if (token.empty()) return {0, true};
  std::uint64_t value = 0;
  for (char c : token) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (digit < 0) return {0, true};
    value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
    if (value > (hex ? 0xFFFFFFFFull : 0x7FFFFFFFull)) return {0, true};
  }
  auto bits = static_cast<std::uint32_t>(value);
  if (negative) bits = 0u - bits;
  return {static_cast<std::int32_t>(bits), false};
}

void ReadMakText(MakText& text) {
  for (;;) {
    const std::uint8_t c = text.NextChar();
    if (c == ';') text.SkipLine();
    if (c != 'm') {
      if (text.AtEof()) return;
      continue;
    }
    if (text.AtEof()) return;  // an "m" just before the end starts nothing
    const int digit = MethodDigit(text);
    if (digit == 0) return;
    std::uint16_t list[MakListMax + 1] = {};
    ReadSelection(text, list);
    // There is no fourth method: its entry is read and applies to nothing.
    if (Method* method = MethodNumber(digit)) {
      method->Selective = true;
      std::copy(std::begin(list), std::end(list), method->List);
    }
    if (text.AtEof()) return;
  }
}

void ReadMakFile() {
  const FileHandle handle = OpenSource(Program.MakName);
  MakText text(handle);
  ReadMakText(text);
  CloseHandle(handle);
}
