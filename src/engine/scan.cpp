// The scan: finds, numbers and replaces the methods' occurrences, one method over a chunk or all in one pass; the spinner.
#include "engine/scan.h"

#include <algorithm>
#include <cstring>
#include <string>

#if defined(__SSE2__) && !defined(RELSO_PORTABLE_SCAN)
#define RELSO_SCAN_SSE2 1
#include <emmintrin.h>
#if defined(__GNUC__) && defined(__x86_64__) && !defined(_WIN32) && !defined(RELSO_SSE2_SCAN)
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
  Occurrences() = default;
  explicit Occurrences(Method& method) { Start(method); }
  ~Occurrences() {
    if (method_ != nullptr) method_->Count = count_;
  }
  Occurrences(const Occurrences&) = delete;
  Occurrences& operator=(const Occurrences&) = delete;

  // Takes up the method's count and selection; SelectSense follows its letter.
  void Start(Method& method) {
    method_ = &method;
    count_ = method.Count;
    const std::uint16_t letter = method.Selective ? method.List[0] : 0;
    if (letter == 'S' || letter == 's') Program.SelectSense = true;
    if (letter == 'X' || letter == 'x') Program.SelectSense = false;
    // Any other letter of a selective method replaces every occurrence it counts.
    byList_ = letter == 'S' || letter == 's' || letter == 'X' || letter == 'x';
    sense_ = Program.SelectSense;
  }

  // Counts the occurrence at `at` and replaces it unless the selection keeps it.
  void Take(std::uint8_t* at) {
    ++count_;
    if (!byList_ || Listed(MadeList(), count_) != sense_)
      std::memcpy(at, method_->Replace + 1, static_cast<std::size_t>(method_->Len));
  }

  bool ReplacesAll() const { return !byList_; }
  // Counts occurrences that were all replaced.
  void Add(std::int64_t replaced) { count_ += replaced; }

  // Counts the occurrences at the set bits of `starts`, lowest first, for a
  // method with a list; gives the bits of those to replace.
  std::uint32_t TakeAll(std::uint32_t starts) {
    const std::uint64_t* list = MadeList();
    // Past the highest listed number no occurrence is listed.
    if (count_ >= highest_) {
      count_ += Bits(starts);
      return sense_ ? starts : 0;
    }
    std::int64_t count = count_;
    std::uint32_t replaced = starts;
    for (std::uint32_t rest = starts; rest != 0; rest &= rest - 1)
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
        const std::uint16_t number = method_->List[entry];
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

  // Set bits of a 32-bit mask (std::popcount is a library call on plain x86-64).
  static unsigned Bits(std::uint32_t mask) {
    mask -= (mask >> 1) & 0x55555555u;
    mask = (mask & 0x33333333u) + ((mask >> 2) & 0x33333333u);
    mask = (mask + (mask >> 4)) & 0x0F0F0F0Fu;
    return (mask * 0x01010101u) >> 24;
  }

  Method* method_ = nullptr;
  std::int64_t count_ = 0;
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

bool IsSwitchedOff(const Method& method) { return method.Selective && method.List[0] == SwitchedOff; }

// One method's windows from `pos` on, its occurrences counted by `found`.
void ScanWith(const Method& method, Occurrences& found, std::uint8_t* bytes, std::int64_t n, std::int64_t pos) {
#if RELSO_SCAN_SSE2
  if (IndependentPairs(method)) pos = ScanPairsWide(method, found, bytes, n, pos);
#endif
  ScanPlain(method, found, bytes, n, pos, n - method.Len);
}

// Two two-byte methods (or one, twice) whose occurrences never touch: none can
// overlap another, and no replacement can make or unmake an occurrence.
bool Apart(const Method& x, const Method& y) {
  const bool sameSearch = x.Search[1] == y.Search[1] && x.Search[2] == y.Search[2];
  const bool madeByReplace = x.Replace[1] == y.Search[1] && x.Replace[2] == y.Search[2] && !sameSearch;
  return x.Search[2] != y.Search[1] && x.Replace[2] != y.Search[1] && x.Replace[1] != y.Search[2] &&
         !madeByReplace && (&x == &y || !sameSearch);
}

// Most methods that one pass serves together.
constexpr int MostShared = 4;

#if RELSO_SCAN_SSE2
// The one pass for several methods, written once with the compiler's vector
// types for W lanes: 16 with SSE2, 32 where AVX2 is used (see above) and the
// processor has it.
template <int W>
struct Vectors {
  typedef std::uint8_t Lanes __attribute__((vector_size(W)));
  typedef std::uint64_t Words __attribute__((vector_size(W)));
  // Lanes as signed bytes: an occurrence's lane, 0xFF, is negative.
  typedef signed char Signed __attribute__((vector_size(W)));
};
template <int W>
using Lanes = typename Vectors<W>::Lanes;

#define RELSO_INLINE inline __attribute__((always_inline))
// No vector crosses a call: every helper is inlined into the pass. (GCC's note
// on the ABI of such parameters is turned off where the build compiles this file.)
#if defined(__clang__)
#if __has_warning("-Wpsabi")
#pragma clang diagnostic ignored "-Wpsabi"
#endif
#endif

template <int W>
RELSO_INLINE Lanes<W> LoadLanes(const std::uint8_t* at) {
  Lanes<W> lanes;
  std::memcpy(&lanes, at, W);
  return lanes;
}

template <int W>
RELSO_INLINE Lanes<W> Splat(std::uint8_t byte) {
  Lanes<W> lanes;
  std::memset(&lanes, byte, W);
  return lanes;
}

// Bit i set where lane i is 0xFF.
template <int W>
RELSO_INLINE std::uint32_t Mask(Lanes<W> lanes) {
  if constexpr (W == 16) {
    return static_cast<std::uint32_t>(_mm_movemask_epi8((__m128i)lanes));
  } else {
    const auto words = (typename Vectors<W>::Words)lanes;
    std::uint32_t mask = 0;
    for (int word = 0; word < W / 8; ++word)
      mask |= static_cast<std::uint32_t>(((words[word] & 0x8080808080808080u) * 0x0002040810204081u) >> 56) << (8 * word);
    return mask;
  }
}

template <int W>
RELSO_INLINE bool Any(Lanes<W> lanes) {
  if constexpr (W == 16) {
    return Mask<W>(lanes) != 0;
  } else {
    const auto words = (typename Vectors<W>::Words)lanes;
    return (words[0] | words[1] | words[2] | words[3]) != 0;
  }
}

// 0xFF in lane i where bit i of the mask is set.
template <int W>
RELSO_INLINE Lanes<W> SpreadLanes(std::uint32_t mask) {
  typename Vectors<W>::Words copies, bits;
  for (int word = 0; word < W / 8; ++word) {
    copies[word] = 0x0101010101010101u * ((mask >> (8 * word)) & 0xFFu);
    bits[word] = 0x8040201008040201u;
  }
  return (Lanes<W>)((Lanes<W>)(copies & bits) != 0);
}

// Lane 0 from the last lane of `before`, lane i from lane i - 1 of `lanes`.
template <int W>
RELSO_INLINE Lanes<W> ShiftUp(Lanes<W> before, Lanes<W> lanes) {
  if constexpr (W == 16) {
    return (Lanes<W>)_mm_or_si128(_mm_slli_si128((__m128i)lanes, 1), _mm_srli_si128((__m128i)before, 15));
  } else {
    return __builtin_shufflevector(before, lanes, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46,
                                   47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62);
  }
}

// What the one pass keeps for N methods between its steps.
template <int W, int N>
struct SharedState {
  Lanes<W> first[N], second[N], put1[N], put2[N];
  // The counts of the methods that replace every occurrence, kept per lane
  // for up to 255 steps, then added up.
  Lanes<W> tally[N];
  bool all[N];
  // The previous step's occurrences, and the second bytes they put, one lane
  // early: the last lane's goes out with the next step's store.
  Lanes<W> lastStarts, lastSeconds;
  // Where the methods' first bytes are at most two values, and their second
  // bytes too (as with the three built-in methods), a quiet stretch is found
  // with fewer tests: no window there starts with one and goes on with the other.
  bool byBytes;
  Lanes<W> firstBytes[2], secondBytes[2];
};

// The distinct values of one byte of the methods' searches, when at most two.
template <int W, int N>
RELSO_INLINE bool TwoValues(Method* const* methods, int slot, Lanes<W> (&values)[2]) {
  std::uint8_t seen[2] = {methods[0]->Search[slot], methods[0]->Search[slot]};
  int count = 1;
  for (int m = 1; m < N; ++m) {
    const std::uint8_t byte = methods[m]->Search[slot];
    if (byte == seen[0] || (count == 2 && byte == seen[1])) continue;
    if (count == 2) return false;
    seen[count++] = byte;
  }
  values[0] = Splat<W>(seen[0]);
  values[1] = Splat<W>(seen[1]);
  return true;
}

// Whether one of the 4 W windows from `at` may be an occurrence.
template <int W, int N>
RELSO_INLINE bool Busy(const SharedState<W, N>& state, const std::uint8_t* at) {
  Lanes<W> any = Splat<W>(0);
#pragma GCC unroll 4
  for (int step = 0; step < 4; ++step) {
    const Lanes<W> a = LoadLanes<W>(at + step * W), b = LoadLanes<W>(at + step * W + 1);
    if (state.byBytes) {
      any |= (Lanes<W>)(((a == state.firstBytes[0]) | (a == state.firstBytes[1])) &
                        ((b == state.secondBytes[0]) | (b == state.secondBytes[1])));
    } else {
#pragma GCC unroll 4
      for (int m = 0; m < N; ++m) any |= (Lanes<W>)((a == state.first[m]) & (b == state.second[m]));
    }
  }
  return Any<W>(any);
}

template <int W, int N>
RELSO_INLINE void AddTallies(SharedState<W, N>& state, Occurrences* found) {
  for (int m = 0; m < N; ++m) {
    const auto words = (typename Vectors<W>::Words)state.tally[m];
    std::int64_t sum = 0;
    for (int word = 0; word < W / 8; ++word) {
      const std::uint64_t pairs = (words[word] & 0x00FF00FF00FF00FFu) + ((words[word] >> 8) & 0x00FF00FF00FF00FFu);
      sum += static_cast<std::int64_t>((pairs * 0x0001000100010001u) >> 48);
    }
    found[m].Add(sum);
    state.tally[m] = Splat<W>(0);
  }
}

// W window starts from `at`: each occurrence counted, and replaced unless its
// method's list keeps it; the step's bytes go out in one store.
template <int W, int N, bool Lists>
RELSO_INLINE void SharedStep(SharedState<W, N>& state, Occurrences* found, std::uint8_t* at) {
  typedef typename Vectors<W>::Signed Signed;
  const Lanes<W> a = LoadLanes<W>(at), b = LoadLanes<W>(at + 1);
  Lanes<W> starts = Splat<W>(0), out = a, seconds = Splat<W>(0);
#pragma GCC unroll 4
  for (int m = 0; m < N; ++m) {
    Lanes<W> hits = (Lanes<W>)((a == state.first[m]) & (b == state.second[m]));
    if (!Lists || state.all[m]) {
      state.tally[m] -= hits;  // a hit is 0xFF, that is -1
    } else if (Any<W>(hits)) {
      const std::uint32_t mask = Mask<W>(hits);
      const std::uint32_t replaced = found[m].TakeAll(mask);
      if (replaced != mask) hits = SpreadLanes<W>(replaced);
    }
    starts |= hits;
    out = (Signed)hits < 0 ? state.put1[m] : out;
    seconds = (Signed)hits < 0 ? state.put2[m] : seconds;
  }
  out = (Signed)ShiftUp<W>(state.lastStarts, starts) < 0 ? ShiftUp<W>(state.lastSeconds, seconds) : out;
  std::memcpy(at, &out, W);
  state.lastStarts = starts;
  state.lastSeconds = seconds;
}

// N methods that OnePassFits, W window starts a step, and 4 W at once where
// none of them is an occurrence. Every window is judged on the bytes as read.
// `Lists`: some method selects by its list (the others are counted per lane,
// without a branch). Scans while a step and the byte after it fit; gives
// where it stopped.
template <int W, int N, bool Lists>
RELSO_INLINE std::int64_t ScanShared(Method* const* methods, Occurrences* found, std::uint8_t* bytes,
                                     std::int64_t n, std::int64_t pos) {
  SharedState<W, N> state;
#pragma GCC unroll 4
  for (int m = 0; m < N; ++m) {
    state.first[m] = Splat<W>(methods[m]->Search[1]);
    state.second[m] = Splat<W>(methods[m]->Search[2]);
    state.put1[m] = Splat<W>(methods[m]->Replace[1]);
    state.put2[m] = Splat<W>(methods[m]->Replace[2]);
    state.tally[m] = Splat<W>(0);
    state.all[m] = found[m].ReplacesAll();
  }
  state.lastStarts = state.lastSeconds = Splat<W>(0);
  state.byBytes = TwoValues<W, N>(methods, 1, state.firstBytes) && TwoValues<W, N>(methods, 2, state.secondBytes);
  int tallied = 0;  // steps since the tallies were added up
  constexpr int Group = 4 * W;
  while (pos + Group + 1 <= n) {
    // Quiet stretches are skipped, tested for only where the last step
    // replaced nothing, so that nothing is carried over; dense data is
    // stepped through.
    if (!Any<W>(state.lastStarts)) {
      while (pos + Group + 1 <= n && !Busy<W, N>(state, bytes + pos)) pos += Group;
      if (pos + Group + 1 > n) break;
    }
#pragma GCC unroll 4
    for (int step = 0; step < 4; ++step) SharedStep<W, N, Lists>(state, found, bytes + pos + step * W);
    pos += Group;
    if ((tallied += 4) > 251) {
      AddTallies<W, N>(state, found);
      tallied = 0;
    }
  }
  for (; pos + W + 1 <= n; pos += W) SharedStep<W, N, Lists>(state, found, bytes + pos);
  if (state.lastStarts[W - 1] != 0) bytes[pos] = state.lastSeconds[W - 1];
  AddTallies<W, N>(state, found);
  return pos;
}

template <int W>
RELSO_INLINE std::int64_t ScanSharedFor(int count, bool lists, Method* const* methods, Occurrences* found,
                                        std::uint8_t* bytes, std::int64_t n, std::int64_t pos) {
  switch (count * 2 + (lists ? 1 : 0)) {
    case 4: return ScanShared<W, 2, false>(methods, found, bytes, n, pos);
    case 5: return ScanShared<W, 2, true>(methods, found, bytes, n, pos);
    case 6: return ScanShared<W, 3, false>(methods, found, bytes, n, pos);
    case 7: return ScanShared<W, 3, true>(methods, found, bytes, n, pos);
    case 8: return ScanShared<W, 4, false>(methods, found, bytes, n, pos);
    default: return ScanShared<W, 4, true>(methods, found, bytes, n, pos);
  }
}

#if RELSO_SCAN_AVX2
RELSO_AVX2 std::int64_t ScanSharedAvx2(int count, bool lists, Method* const* methods, Occurrences* found,
                                       std::uint8_t* bytes, std::int64_t n, std::int64_t pos) {
  return ScanSharedFor<32>(count, lists, methods, found, bytes, n, pos);
}
#endif

// 2 to 4 methods that OnePassFits, their windows from `pos` on; gives where it stopped.
std::int64_t ScanSharedWide(int count, bool lists, Method* const* methods, Occurrences* found, std::uint8_t* bytes,
                            std::int64_t n, std::int64_t pos) {
#if RELSO_SCAN_AVX2
  static const bool avx2 = __builtin_cpu_supports("avx2") != 0;
  if (avx2) return ScanSharedAvx2(count, lists, methods, found, bytes, n, pos);
#endif
  return ScanSharedFor<16>(count, lists, methods, found, bytes, n, pos);
}
#endif

}  // namespace

Method* ScanWindows(Method* method, std::uint8_t* bytes, std::int64_t n, std::int64_t first) {
  if (IsSwitchedOff(*method)) return method->Next;
  Occurrences found(*method);
  ScanWith(*method, found, bytes, n, first < 0 ? 0 : first);
  return method->Next;
}

Method* ScanChunk(Method* method, std::uint8_t* bytes, std::int64_t n, std::int64_t first) {
  if (IsSwitchedOff(*method)) return method->Next;
  Spinner();
  return ScanWindows(method, bytes, n, first);
}

bool OnePassFits(const Method* list) {
  const Method* active[MostShared + 1];
  int count = 0;
  for (const Method* method = list; method != nullptr && count <= MostShared; method = method->Next)
    if (!IsSwitchedOff(*method)) active[count++] = method;
  if (count <= 1) return true;
  if (count > MostShared) return false;
  for (int i = 0; i < count; ++i) {
    if (active[i]->Len != 2) return false;
    for (int j = 0; j < count; ++j)
      if (!Apart(*active[i], *active[j])) return false;
  }
  return true;
}

void ScanAllAtOnce(Method* list, std::uint8_t* bytes, std::int64_t n, std::int64_t held) {
  // In list order, as their scans one after the other would, each method sets SelectSense.
  Method* methods[MostShared];
  Occurrences found[MostShared];
  int count = 0;
  for (Method* method = list; method != nullptr && count < MostShared; method = method->Next)
    if (!IsSwitchedOff(*method)) {
      methods[count] = method;
      found[count++].Start(*method);
    }
  if (count == 1) {
    ScanWith(*methods[0], found[0], bytes, n, std::max<std::int64_t>(0, held - (methods[0]->Len - 1)));
    return;
  }
  std::int64_t pos = std::max<std::int64_t>(0, held - 1);
#if RELSO_SCAN_SSE2
  bool lists = false;
  for (int m = 0; m < count; ++m) lists = lists || !found[m].ReplacesAll();
  if (count > 1) pos = ScanSharedWide(count, lists, methods, found, bytes, n, pos);
#endif
  // Windows the wide pass left; the methods' order cannot matter here.
  for (int m = 0; m < count; ++m) ScanPlain(*methods[m], found[m], bytes, n, pos, n - 2);
}

int ActiveMethods(const Method* list) {
  int active = 0;
  for (const Method* method = list; method != nullptr; method = method->Next) active += IsSwitchedOff(*method) ? 0 : 1;
  return active;
}

void Spinner() { SpinnerSteps(1); }

void SpinnerSteps(std::int64_t count) {
  static constexpr char Glyphs[] = {'-', '\\', '|', '/'};
  std::string steps;
  steps.reserve(static_cast<std::size_t>(2 * count));
  for (std::int64_t step = 0; step < count; ++step) {
    steps += Glyphs[Program.SpinnerIndex - 1];
    steps += '\r';
    Program.SpinnerIndex = Program.SpinnerIndex % 4 + 1;
  }
  if (!steps.empty()) Print(steps);
}
