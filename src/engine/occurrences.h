// The occurrences of the built-in methods in a whole file, numbered as the conversion numbers them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct Occurrence {
  int method = 0;                 // 1: OUT 42h,AL; 2: OUT 61h,AL; 3: IN AL,61h
  std::int64_t changeNumber = 0;  // the method's count right after the scan counted it
  std::int64_t offset = 0;        // file offset of its first byte

  friend bool operator==(const Occurrence&, const Occurrence&) = default;
};

// Every occurrence of every built-in method in `bytes`, in file order. The
// engine's own scan does the finding and numbering, over the file as one
// stream, as the conversion pass scans it; nothing is printed. Safe to call
// from several threads at once (the calls take turns).
std::vector<Occurrence> FindOccurrences(std::span<const std::uint8_t> bytes);
