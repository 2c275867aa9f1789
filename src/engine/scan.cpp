// The scan: finds, numbers and replaces one method's occurrences in a chunk.
#include "engine/scan.h"

#include <cstring>

#if defined(__SSE2__) && !defined(RELSO_PORTABLE_SCAN)
#define RELSO_SCAN_SSE2 1
#include <emmintrin.h>
#if defined(__GNUC__) && defined(__x86_64__) && !defined(_WIN32)
// AVX2 is used when the processor has it; the program itself assumes only SSE2.
// Not on Windows, where GCC may spill AVX values to a stack it has not aligned for them.
#define RELSO_SCAN_AVX2 1
#include <immintrin.h>
#endif
#endif

#include "program.h"

namespace {

// Counting and selection of one method's occurrences, in the order they are found.
class Occurrences {
 public:
  explicit Occurrences(Method& method) : method_(method), count_(method.Count) {
    const std::uint16_t letter = method.Selective ? method.List[0] : 0;
    if (letter == 'S' || letter == 's') Program.SelectSense = true;
    if (letter == 'X' || letter == 'x') Program.SelectSense = false;
    // Any other letter of a selective method replaces every occurrence it counts.
    byList_ = letter == 'S' || letter == 's' || letter == 'X' || letter == 'x';
    sense_ = Program.SelectSense;
  }
  ~Occurrences() { method_.Count = count_; }
  Occurrences(const Occurrences&) = delete;
  Occurrences& operator=(const Occurrences&) = delete;

  // Counts the occurrence at `at` and replaces it unless the selection keeps it.
  void Take(std::uint8_t* at) {
    ++count_;
    if (!byList_ || Listed(MadeList(), count_) != sense_)
      std::memcpy(at, method_.Replace + 1, static_cast<std::size_t>(method_.Len));
  }

  bool ReplacesAll() const { return !byList_; }
  // Counts occurrences that were all replaced.
  void Add(std::int64_t replaced) { count_ += replaced; }

  // Counts the occurrences at the set bits of `starts`, lowest first, for a
  // method with a list; gives the bits of those to replace.
  unsigned TakeAll(unsigned starts) {
    const std::uint64_t* list = MadeList();
    // Past the highest listed number no occurrence is listed.
    if (count_ >= highest_) {
      count_ += Bits(starts);
      return sense_ ? starts : 0;
    }
    std::int64_t count = count_;
    unsigned replaced = starts;
    for (unsigned rest = starts; rest != 0; rest &= rest - 1)
      if (Listed(list, ++count) == sense_) replaced &= ~(rest & (0u - rest));
    count_ = count;
    return replaced;
  }

 private:
  // The list as a set of change numbers, made when the chunk's first occurrence needs it.
  const std::uint64_t* MadeList() {
    if (!listMade_) {
      std::memset(listed_, 0, sizeof listed_);
      for (int entry = 1; entry < 256; ++entry) {
        const std::uint16_t number = method_.List[entry];
        listed_[number >> 6] |= std::uint64_t{1} << (number & 63);
        if (number > highest_) highest_ = number;
      }
      listMade_ = true;
    }
    return listed_;
  }

  // With "S" (sense true) a listed occurrence is kept; with "X" an unlisted one.
  static bool Listed(const std::uint64_t* list, std::int64_t changeNumber) {
    return changeNumber <= 0xFFFF && ((list[changeNumber >> 6] >> (changeNumber & 63)) & 1) != 0;
  }

  // Set bits of a 16-bit mask (std::popcount is a library call on plain x86-64).
  static unsigned Bits(unsigned mask) {
    mask -= (mask >> 1) & 0x5555u;
    mask = (mask & 0x3333u) + ((mask >> 2) & 0x3333u);
    mask = (mask + (mask >> 4)) & 0x0F0Fu;
    return (mask + (mask >> 8)) & 0x1Fu;
  }

  Method& method_;
  std::int64_t count_;
  std::int64_t highest_ = 0;
  bool byList_ = false;
  bool sense_ = false;
  bool listMade_ = false;
  std::uint64_t listed_[0x10000 / 64];
};

bool Matches(const Method& method, const std::uint8_t* at) {
  return std::memcmp(at, method.Search + 1, static_cast<std::size_t>(method.Len)) == 0;
}

// Windows from `pos` to `last`, one at a time, always on the current bytes; so
// any method, whatever its replacement does to its neighbours, is scanned right.
// Eight window starts are ruled out a step where no byte pair there agrees with
// the first two search bytes.
void ScanPlain(const Method& method, Occurrences& found, std::uint8_t* bytes, std::int64_t n, std::int64_t pos,
               std::int64_t last) {
  const std::uint8_t head = method.Search[1];
  if (method.Len >= 2) {
    constexpr std::uint64_t Ones = 0x0101010101010101;
    const std::uint64_t first = Ones * head;
    const std::uint64_t second = Ones * method.Search[2];
    while (pos <= last && pos + 9 <= n) {
      std::uint64_t a = 0, b = 0;
      std::memcpy(&a, bytes + pos, 8);
      std::memcpy(&b, bytes + pos + 1, 8);
      // A zero byte of `z` is a window start where both bytes agree.
      const std::uint64_t z = (a ^ first) | (b ^ second);
      if (((z - Ones) & ~z & (Ones << 7)) == 0) {
        pos += 8;
        continue;
      }
      for (const std::int64_t end = pos + 8; pos < end && pos <= last; ++pos)
        if (bytes[pos] == head && Matches(method, bytes + pos)) found.Take(bytes + pos);
    }
  }
  for (; pos <= last; ++pos)
    if (bytes[pos] == head && Matches(method, bytes + pos)) found.Take(bytes + pos);
}

#if RELSO_SCAN_SSE2
// A two-byte method whose occurrences cannot overlap and whose replacement
// cannot make one: then no replacement changes whether another window is an
// occurrence, and every window can be judged on the bytes as they were read.
bool IndependentPairs(const Method& method) {
  return method.Len == 2 && method.Search[2] != method.Search[1] && method.Replace[2] != method.Search[1];
}

__m128i Load(const std::uint8_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }

// 0xFF at each of the sixteen window starts from `at` whose two bytes are `first`, `second`.
__m128i Hits(const std::uint8_t* at, __m128i first, __m128i second) {
  return _mm_and_si128(_mm_cmpeq_epi8(Load(at), first), _mm_cmpeq_epi8(Load(at + 1), second));
}

// 0xFF in byte i where bit i of the 16-bit mask is set.
__m128i Spread(unsigned mask) {
  const __m128i bit = _mm_set1_epi64x(static_cast<long long>(0x8040201008040201u));
  const __m128i copies = _mm_set_epi64x(static_cast<long long>(0x0101010101010101u * (mask >> 8)),
                                        static_cast<long long>(0x0101010101010101u * (mask & 0xFFu)));
  return _mm_cmpeq_epi8(_mm_and_si128(copies, bit), bit);
}

// The first position from `pos` on, in steps of 64, where one of the 64
// windows there is a candidate, or where 65 bytes no longer fit.
std::int64_t SkipQuiet(const std::uint8_t* bytes, std::int64_t n, std::int64_t pos, __m128i first, __m128i second) {
  for (; pos + 65 <= n; pos += 64) {
    const std::uint8_t* at = bytes + pos;
    const __m128i any = _mm_or_si128(_mm_or_si128(Hits(at, first, second), Hits(at + 16, first, second)),
                                     _mm_or_si128(Hits(at + 32, first, second), Hits(at + 48, first, second)));
    if (_mm_movemask_epi8(any) != 0) break;
  }
  return pos;
}

#if RELSO_SCAN_AVX2
#define RELSO_AVX2 __attribute__((target("avx2")))
// Hits of 32 window starts.
RELSO_AVX2 __m256i Hits32(const std::uint8_t* at, __m256i first, __m256i second) {
  const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
  const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 1));
  return _mm256_and_si256(_mm256_cmpeq_epi8(a, first), _mm256_cmpeq_epi8(b, second));
}

// SkipQuiet 128 windows a step, then 64.
RELSO_AVX2 std::int64_t SkipQuietAvx2(const std::uint8_t* bytes, std::int64_t n, std::int64_t pos, __m128i first,
                                      __m128i second) {
  const __m256i first32 = _mm256_broadcastb_epi8(first);
  const __m256i second32 = _mm256_broadcastb_epi8(second);
  for (; pos + 129 <= n; pos += 128) {
    const std::uint8_t* at = bytes + pos;
    const __m256i any = _mm256_or_si256(_mm256_or_si256(Hits32(at, first32, second32), Hits32(at + 32, first32, second32)),
                                        _mm256_or_si256(Hits32(at + 64, first32, second32), Hits32(at + 96, first32, second32)));
    if (!_mm256_testz_si256(any, any)) break;
  }
  return SkipQuiet(bytes, n, pos, first, second);
}
#endif

// Sixteen window starts a step, and 64 or more at once where none of them is
// a candidate (as in most data). Scans while a step and the byte after it
// fit; gives where it stopped.
std::int64_t ScanPairsWide(const Method& method, Occurrences& found, std::uint8_t* bytes, std::int64_t n,
                           std::int64_t pos) {
  const __m128i first = _mm_set1_epi8(static_cast<char>(method.Search[1]));
  const __m128i second = _mm_set1_epi8(static_cast<char>(method.Search[2]));
  const __m128i put1 = _mm_set1_epi8(static_cast<char>(method.Replace[1]));
  const __m128i put2 = _mm_set1_epi8(static_cast<char>(method.Replace[2]));
  const std::uint8_t lastPut = method.Replace[2];
  const bool all = found.ReplacesAll();
#if RELSO_SCAN_AVX2
  static const bool avx2 = __builtin_cpu_supports("avx2") != 0;
  const auto skipQuiet = avx2 ? SkipQuietAvx2 : SkipQuiet;
#else
  const auto skipQuiet = SkipQuiet;
#endif
  // 1 when an occurrence replaced at the window before `pos` still owes bytes[pos]
  // its second byte; it is put with the next store, as a lone byte stored just
  // before the next load of the same bytes would stall that load.
  unsigned carry = 0;
  // Dense data is stepped through: a test for a quiet stretch is made only after 64 windows without a candidate.
  bool sparse = true;
  while (pos + 17 <= n) {
    if (sparse) {
      const std::int64_t busy = skipQuiet(bytes, n, pos, first, second);
      if (busy != pos) {
        if (carry != 0) bytes[pos] = lastPut;
        carry = 0;
        pos = busy;
      }
    }
    sparse = true;
    // Occurrences per byte lane of the next 64 windows, when all are replaced.
    __m128i tally = _mm_setzero_si128();
    for (const std::int64_t end = pos + 64; pos < end && pos + 17 <= n; pos += 16) {
      std::uint8_t* at = bytes + pos;
      __m128i starts = Hits(at, first, second);
      const auto mask = static_cast<unsigned>(_mm_movemask_epi8(starts));
      if (mask == 0) {
        if (carry != 0) at[0] = lastPut;
        carry = 0;
        continue;
      }
      sparse = false;
      unsigned replaced = mask;
      if (all) {
        tally = _mm_sub_epi8(tally, starts);  // a hit is -1
      } else {
        replaced = found.TakeAll(mask);
        if (replaced != mask) starts = Spread(replaced);
      }
      // Each replaced occurrence's two bytes, put in one store.
      const __m128i seconds = _mm_or_si128(_mm_slli_si128(starts, 1), _mm_cvtsi32_si128(static_cast<int>(carry * 0xFF)));
      const __m128i kept = _mm_andnot_si128(_mm_or_si128(starts, seconds), Load(at));
      const __m128i put = _mm_or_si128(_mm_and_si128(starts, put1), _mm_and_si128(seconds, put2));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_or_si128(kept, put));
      carry = replaced >> 15;
    }
    const __m128i sums = _mm_sad_epu8(tally, _mm_setzero_si128());
    found.Add(_mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
  }
  if (carry != 0) bytes[pos] = lastPut;
  return pos;
}
#endif

}  // namespace

Method* ScanChunk(Method* method, std::uint8_t* bytes, std::int64_t n, std::int64_t first) {
  if (method->Selective && method->List[0] == SwitchedOff) return method->Next;
  Occurrences found(*method);
  Spinner();
  std::int64_t pos = first < 0 ? 0 : first;
#if RELSO_SCAN_SSE2
  if (IndependentPairs(*method)) pos = ScanPairsWide(*method, found, bytes, n, pos);
#endif
  ScanPlain(*method, found, bytes, n, pos, n - method->Len);
  return method->Next;
}

void Spinner() {
  static constexpr char Glyphs[] = {'-', '\\', '|', '/'};
  const char step[] = {Glyphs[Program.SpinnerIndex - 1], '\r'};
  Print(std::string_view(step, sizeof step));
  Program.SpinnerIndex = Program.SpinnerIndex % 4 + 1;
}
