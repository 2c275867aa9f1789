// Reading a MAK file: the byte-level primitives the format rests on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// What one list of change numbers holds: at most this many numbers, each
// kept as 16 bits. The reader keeps no more; a writer lists no more.
inline constexpr int MakListMax = 255;
inline constexpr std::int64_t MakNumberMax = 0xFFFF;

struct MakNumber {
  std::int32_t value;
  bool malformed;
};

// The read position only moves forward; a byte 26 (Ctrl-Z) counts as the end.
class MakText {
 public:
  // Reads the open file through its handle.
  explicit MakText(int handle) : handle_(handle) {}
  // Reads bytes already in memory.
  explicit MakText(std::string_view bytes)
      : data_(reinterpret_cast<const std::uint8_t*>(bytes.data())), length_(bytes.size()) {}

  // The next byte, a 26 included; 26 without moving once nothing is left.
  std::uint8_t NextChar();
  // No byte left, or the next one is 26.
  bool AtEof();
  // AtEof, or the next byte is CR or LF.
  bool AtEol();
  // No byte left at all (a 26 still counts as a byte here).
  bool Exhausted();
  // Past the next line end: a CR and one LF right after it, or a bare LF;
  // stops before a 26.
  void SkipLine();
  // Skips control bytes and blanks (not 26), takes a token of bytes above 32
  // (the first 32 kept) and converts it.
  MakNumber ReadNumber();

 private:
  bool Fill();

  int handle_ = -1;
  std::uint8_t buffer_[4096] = {};
  const std::uint8_t* data_ = buffer_;
  std::size_t pos_ = 0;
  std::size_t length_ = 0;
  bool atEnd_ = false;
};

// An optional sign, then "$" and hex digits or decimal digits; anything else,
// a decimal above 2^31-1 or a hex value above 32 bits is malformed (value 0).
MakNumber ConvertNumber(std::string_view token);

// Applies every entry of the text to the methods.
void ReadMakText(MakText& text);
