// The scan: finds, numbers and replaces one method's occurrences in a chunk.
#include "engine/scan.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "program.h"

namespace {

bool Listed(const Method& method, std::int64_t changeNumber) {
  if (changeNumber > 0xFFFF) return false;
  auto number = static_cast<std::uint16_t>(changeNumber);
  for (int entry = 1; entry < 256; ++entry)
    if (method.List[entry] == number) return true;
  return false;
}

// True when a replacement can neither make nor break an occurrence that starts
// inside it, so candidates found before the replacement stay valid after it.
bool ReplacementIsLocal(const Method& method) {
  for (int shift = 1; shift < method.Len; ++shift) {
    auto rest = static_cast<std::size_t>(method.Len - shift);
    if (std::memcmp(method.Search + 1 + shift, method.Search + 1, rest) == 0) return false;
    if (std::memcmp(method.Replace + 1 + shift, method.Search + 1, rest) == 0) return false;
  }
  return true;
}

class Occurrences {
 public:
  explicit Occurrences(Method& method) : method_(method), count_(method.Count) {
    const std::uint16_t letter = method.Selective ? method.List[0] : 0;
    if (letter == 'S' || letter == 's') Program.SelectSense = true;
    if (letter == 'X' || letter == 'x') Program.SelectSense = false;
    // Any other letter of a selective method replaces every occurrence it counts.
    byList_ = letter == 'S' || letter == 's' || letter == 'X' || letter == 'x';
  }
  ~Occurrences() { method_.Count = count_; }
  Occurrences(const Occurrences&) = delete;
  Occurrences& operator=(const Occurrences&) = delete;

  // Counts the occurrence at `at` and replaces it unless the selection keeps it.
  bool Take(std::uint8_t* at) {
    ++count_;
    // With "S" (sense true) a listed occurrence is kept; with "X" an unlisted one.
    if (byList_ && Listed(method_, count_) == Program.SelectSense) return false;
    if (method_.Len == 2) {
      at[0] = method_.Replace[1];
      at[1] = method_.Replace[2];
    } else {
      std::memcpy(at, method_.Replace + 1, static_cast<std::size_t>(method_.Len));
    }
    return true;
  }

 private:
  Method& method_;
  std::int64_t count_;
  bool byList_ = false;
};

bool Matches(const Method& method, const std::uint8_t* at) {
  return std::memcmp(at, method.Search + 1, static_cast<std::size_t>(method.Len)) == 0;
}

// Windows from `pos` to `last`, one at a time, always on the current bytes.
void ScanPlain(const Method& method, Occurrences& found, std::uint8_t* bytes, std::int64_t pos, std::int64_t last) {
  const std::uint8_t head = method.Search[1];
  for (; pos <= last; ++pos)
    if (bytes[pos] == head && Matches(method, bytes + pos)) found.Take(bytes + pos);
}

#if defined(__SSE2__)
// Sixteen window starts a step: candidates are the positions where both the
// first and the second search byte agree; the rest of a window is compared after.
std::int64_t ScanWide(const Method& method, Occurrences& found, std::uint8_t* bytes, std::int64_t n,
                      std::int64_t pos, std::int64_t last) {
  const __m128i first = _mm_set1_epi8(static_cast<char>(method.Search[1]));
  const __m128i second = _mm_set1_epi8(static_cast<char>(method.Search[2]));
  const bool local = ReplacementIsLocal(method);
  const auto tail = static_cast<std::size_t>(method.Len - 2);
  while (pos + 17 <= n && pos <= last) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + pos));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + pos + 1));
    auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, second))));
    std::int64_t next = pos + 16;
    for (; mask != 0; mask &= mask - 1) {
      const std::int64_t at = pos + std::countr_zero(mask);
      if (at > last) return last + 1;
      if (tail != 0 && std::memcmp(bytes + at + 2, method.Search + 3, tail) != 0) continue;
      // A replacement that may change its neighbours' windows makes the later candidates stale.
      if (found.Take(bytes + at) && !local) {
        next = at + 1;
        break;
      }
    }
    pos = next;
  }
  return pos;
}
#endif

}  // namespace

Method* ScanChunk(Method* method, std::uint8_t* bytes, std::int64_t n, std::int64_t first) {
  if (method->Selective && method->List[0] == SwitchedOff) return method->Next;
  Occurrences found(*method);
  Spinner();
  const std::int64_t last = n - method->Len;
  std::int64_t pos = first < 0 ? 0 : first;
#if defined(__SSE2__)
  if (method->Len >= 2) pos = ScanWide(*method, found, bytes, n, pos, last);
#endif
  ScanPlain(*method, found, bytes, pos, last);
  return method->Next;
}

void Spinner() {
  static constexpr char Glyphs[] = {'-', '\\', '|', '/'};
  const char step[] = {Glyphs[Program.SpinnerIndex - 1], '\r'};
  Print(std::string_view(step, sizeof step));
  Program.SpinnerIndex = Program.SpinnerIndex % 4 + 1;
}
