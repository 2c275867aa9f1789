// The scan over single chunks: numbering, selection, replacement and the spinner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/methods.h"
#include "engine/scan.h"
#include "driver/driver.h"
#include "program.h"

namespace {

// One row of the table test: the chunk's bytes, an optional selection letter written into List[0]
// with numbers from List[1] on, the Count carried into the scan, and the bytes and Count the scan
// must leave.
struct ScanCase {
  const char* name;
  std::string bytes;
  std::uint16_t letter;  // 0: not selective
  std::vector<std::uint16_t> list;
  // Count carried in from earlier chunks; numbering goes on from it, so with 5 the chunk's only
  // occurrence is number 6.
  std::int64_t countBefore;
  std::string expected;
  std::int64_t countAfter;
};

// A two-byte method that turns E6 42 into CD 60; Search and Replace are filled from slot 1, and
// slot 0 keeps Method's default.
Method OutPort42() {
  Method method;
  method.Len = 2;
  method.Search[1] = 0xE6;
  method.Search[2] = 0x42;
  method.Replace[1] = 0xCD;
  method.Replace[2] = 0x60;
  return method;
}

// The string is taken by value, so the scan rewrites a copy in place, while Count changes reach
// the caller's method through the reference.
std::string Scan(Method& method, std::string bytes) {
  ScanChunk(&method, reinterpret_cast<std::uint8_t*>(bytes.data()), static_cast<std::int64_t>(bytes.size()));
  return bytes;
}

// Repeat("\xE6\x42x", 6) gives 18 bytes holding six occurrences, each kept apart by an x.
std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

}  // namespace

class ScanTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgram(); }
  void TearDown() override { ResetProgram(); }
};

TEST_F(ScanTest, Table) {
  // Six occurrences numbered 1 to 6 in order, none touching another.
  const std::string six = Repeat("\xE6\x42x", 6);
  // The rows expect the following. X in either case replaces only listed numbers, and S replaces
  // all but those. Both + and 26 replace every occurrence, while - replaces nothing and counts
  // nothing. Zeros, repeats and numbers past the count change nothing. Under X, numbers above
  // 65535 can never be listed and so stay; under S they are always replaced. In E6 E6 42 only the
  // window at offset 1 matches, and an E6 in the last byte starts no window.
  const ScanCase cases[] = {
      {"empty chunk", "", 0, {}, 0, "", 0},
      {"second of E6 E6 42", "\xE6\xE6\x42", 0, {}, 0, "\xE6\xCD\x60", 1},
      {"back to back", "\xE6\x42\xE6\x42", 0, {}, 0, "\xCD\x60\xCD\x60", 2},
      {"E6 at the very end is no window", "ab\xE6", 0, {}, 0, "ab\xE6", 0},
      {"numbering goes on from an earlier chunk", "\xE6\x42", 'X', {6}, 5, "\xCD\x60", 6},
      {"X 2 5 replaces only those", six, 'X', {2, 5}, 0,
       "\xE6\x42x\xCD\x60x\xE6\x42x\xE6\x42x\xCD\x60x\xE6\x42x", 6},
      {"S 2 5 keeps only those", six, 'S', {2, 5}, 0,
       "\xCD\x60x\xE6\x42x\xCD\x60x\xCD\x60x\xE6\x42x\xCD\x60x", 6},
      {"X with an empty list replaces nothing", six, 'x', {}, 0, six, 6},
      {"S with an empty list replaces all", six, 's', {}, 0, Repeat("\xCD\x60x", 6), 6},
      {"0, repeats and numbers past the end change nothing", six, 'X', {0, 9, 9, 0}, 0, six, 6},
      {"+ replaces every occurrence", six, '+', {}, 0, Repeat("\xCD\x60x", 6), 6},
      {"a missing letter (26) replaces every occurrence", six, 26, {}, 0, Repeat("\xCD\x60x", 6), 6},
      {"switched off counts nothing", six, '-', {}, 0, six, 0},
      {"change numbers above 65535 never listed under X", "\xE6\x42", 'X', {0}, 65535, "\xE6\x42", 65536},
      {"change numbers above 65535 always replaced under S", "\xE6\x42", 'S', {0}, 65535, "\xCD\x60", 65536},
  };
  // Each row gets a fresh method, so Count and List from one row never reach the next.
  for (const ScanCase& row : cases) {
    SCOPED_TRACE(row.name);
    Method method = OutPort42();
    method.Count = row.countBefore;
    // Letter 0 leaves Selective false, which the rows expect to replace every occurrence.
    if (row.letter != 0) {
      method.Selective = true;
      method.List[0] = row.letter;
      for (std::size_t i = 0; i < row.list.size(); ++i) method.List[i + 1] = row.list[i];
    }
    EXPECT_EQ(Scan(method, row.bytes), row.expected);
    EXPECT_EQ(method.Count, row.countAfter);
  }
}

TEST_F(ScanTest, LongAndDenseBuffersMatchAPlainScan) {
  // Every alignment of the wide scan, dense and sparse, against a byte-by-byte reference.
  std::string bytes;
  // The pieces are E6, 42 or E6 42, picked by i mod 7 and mod 3. For example, i=0 gives E6 and i=1
  // gives E6 42, making E6 E6 42 with one occurrence, so windows come back to back and split by
  // lone bytes.
  for (int i = 0; i < 3000; ++i) bytes += (i % 7 == 0) ? "\xE6" : (i % 3 == 0 ? "\x42" : "\xE6\x42");
  std::string expected = bytes;
  std::int64_t count = 0;
  // The reference counts every E6 42 left to right and replaces all but multiples of three. A
  // replaced CD 60 never starts a window, so the bytes it writes cannot make a new one.
  for (std::size_t i = 0; i + 1 < expected.size(); ++i)
    if (expected[i] == '\xE6' && expected[i + 1] == '\x42') {
      ++count;
      if (count % 3 != 0) expected.replace(i, 2, "\xCD\x60");
    }
  Method method = OutPort42();
  method.Selective = true;
  method.List[0] = 'S';
  // Slots 1 to 255 hold 3, 6, …, 765, so under S those numbers are kept.
  for (int i = 1; i < 256; ++i) method.List[i] = static_cast<std::uint16_t>(3 * i);
  // Numbers past 765 are not listed, so every one of them is replaced.
  for (std::size_t i = 0, seen = 0; i + 1 < expected.size(); ++i)
    if ((bytes[i] == '\xE6' && bytes[i + 1] == '\x42') && ++seen > 765 && seen % 3 == 0) expected.replace(i, 2, "\xCD\x60");
  // Occurrence 768 is a multiple of three but unlisted. The second reference pass over the
  // original bytes has therefore replaced it, as it does every multiple of three past 765.
  EXPECT_EQ(Scan(method, bytes), expected);
  // Count ends at the total number of windows, replaced or not.
  EXPECT_EQ(method.Count, count);
}

// With 1 as the fourth argument the window at offset 0 is left alone, so only the second E6 42
// changes and Count reaches 1.
TEST_F(ScanTest, WindowsStartFromFirst) {
  std::string bytes = "\xE6\x42\xE6\x42";
  Method method = OutPort42();
  ScanChunk(&method, reinterpret_cast<std::uint8_t*>(bytes.data()), 4, 1);
  EXPECT_EQ(bytes, "\xE6\x42\xCD\x60");
  EXPECT_EQ(method.Count, 1);
}

// Scans of an empty buffer still set SelectSense from List[0]: S and + make it true, and x makes
// it false. The six scans print five spinner steps, each a character and a carriage return.
TEST_F(ScanTest, SelectSenseAndSpinner) {
  testing::internal::CaptureStdout();
  Method method = OutPort42();
  std::string bytes;
  method.Selective = true;
  method.List[0] = 'S';
  Scan(method, bytes);
  EXPECT_TRUE(Program.SelectSense);
  method.List[0] = '+';
  Scan(method, bytes);
  EXPECT_TRUE(Program.SelectSense);
  method.List[0] = 'x';
  Scan(method, bytes);
  EXPECT_FALSE(Program.SelectSense);
  method.List[0] = '-';
  Scan(method, bytes);
  method.Selective = false;
  Scan(method, bytes);
  Scan(method, bytes);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "-\r\\\r|\r/\r-\r");
}

namespace {

// Copies the first two bytes of each string into slots 1 and 2, so both strings need at least two
// bytes.
Method Pair(const char* search, const char* replace) {
  Method method;
  method.Len = 2;
  for (int slot = 1; slot <= 2; ++slot) {
    method.Search[slot] = static_cast<std::uint8_t>(search[slot - 1]);
    method.Replace[slot] = static_cast<std::uint8_t>(replace[slot - 1]);
  }
  return method;
}

// Links the methods into a list in the order given.
Method* Linked(std::vector<Method>& methods) {
  // Each Next points into the vector, so the vector must not grow or move while the list is used;
  // an empty vector gives nullptr.
  for (std::size_t i = 0; i + 1 < methods.size(); ++i) methods[i].Next = &methods[i + 1];
  return methods.empty() ? nullptr : &methods[0];
}

std::vector<Method> BuiltIns() {
  return {Pair("\xE6\x42", "\xCD\x60"), Pair("\xE6\x61", "\xCD\x61"), Pair("\xE4\x61", "\xCD\x62")};
}

// Sets the letter in List[0] and the numbers from List[1] on; slots past the list keep what they
// held.
void Select(Method& method, std::uint16_t letter, std::vector<std::uint16_t> list = {}) {
  method.Selective = true;
  method.List[0] = letter;
  for (std::size_t i = 0; i < list.size(); ++i) method.List[i + 1] = list[i];
}

}  // namespace

// Show which lists one pass may serve: at most one method, or two-byte
// methods whose occurrences can never touch one another.
TEST_F(ScanTest, OnePassFits) {
  struct Row {
    const char* name;
    std::vector<Method> methods;
    bool fits;
  };
  std::vector<Method> oneOff = BuiltIns();
  Select(oneOff[1], '-');
  std::vector<Method> longOff = BuiltIns();
  longOff.push_back(Pair("ab", "cd"));
  // Len 3 makes this a method longer than two bytes, switched off by its '-' letter.
  longOff.back().Len = 3;
  Select(longOff.back(), '-');
  std::vector<Method> longOn = longOff;
  // With Selective false the '-' letter no longer applies, so the long method is active among the
  // others.
  longOn.back().Selective = false;
  std::vector<Method> five = BuiltIns();
  five.push_back(Pair("ab", "cd"));
  five.push_back(Pair("xy", "zw"));
  std::vector<Method> lone = {Pair("ab", "cd")};
  lone[0].Len = 5;
  // The lists that do not fit share a search, or have searches whose ends meet, or have a
  // replacement that forms, starts or ends another's search. A replacement equal to its search
  // changes no bytes, so it still fits.
  Row rows[] = {
      {"the built-in methods", BuiltIns(), true},
      {"one of them switched off", oneOff, true},
      {"a long method switched off", longOff, true},
      {"a long method among others", longOn, false},
      {"one long method alone", lone, true},
      {"no method", {}, true},
      {"five methods", five, false},
      {"one overlaps itself", {Pair("\xE6\xE6", "\xCD\x60")}, true},
      {"one overlaps itself, beside another", {Pair("\xE6\xE6", "\xCD\x60"), Pair("ab", "cd")}, false},
      {"one ends where the other begins", {Pair("\x42\xE6", "xy"), Pair("\xE6\x42", "zw")}, false},
      {"same search twice", {Pair("\xE6\x42", "xy"), Pair("\xE6\x42", "zw")}, false},
      {"a replacement makes the other's search", {Pair("\xE6\x42", "ab"), Pair("ab", "zw")}, false},
      {"a replacement's last byte starts the other", {Pair("\xE6\x42", "xa"), Pair("ab", "zw")}, false},
      {"a replacement's first byte ends the other", {Pair("\xE6\x42", "bx"), Pair("ab", "zw")}, false},
      {"a replacement that changes nothing", {Pair("\xE6\x42", "\xE6\x42"), Pair("ab", "zw")}, true},
  };
  for (Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(OnePassFits(Linked(row.methods)), row.fits);
  }
}

// Show that one pass over a buffer gives what the methods give one after the
// other, counts and selections included, for dense and sparse bytes, every
// length around the wide steps, and bytes held back from a transfer before.
TEST_F(ScanTest, AllAtOnceMatchesOneMethodAfterAnother) {
  struct Row {
    const char* name;
    std::uint16_t letters[3];
    std::vector<std::uint16_t> list;
  };
  const Row rows[] = {
      {"no selection", {0, 0, 0}, {}},
      {"S, X and +", {'S', 'x', '+'}, {1, 3, 4, 7, 20, 21, 40}},
      {"X, switched off, S", {'X', '-', 's'}, {2, 5, 6, 33, 64, 65}},
  };
  // Every kind of neighbourhood: the methods' bytes mixed, back to back, and
  // far apart; each case cut to some length or shifted by a few bytes, so
  // that every stretch starts and ends at every place of a wide step.
  const std::string alphabet = "\xE6\x42\x61\xE4\xCD\x60.";
  // A linear congruential generator seeded with 7 mixes the alphabet in bytes 0–299 and 620–699.
  // Bytes 300–419 alternate E6 and 42 back to back, and 420–619 are dots, so occurrences lie far
  // apart there.
  std::string pattern;
  for (unsigned i = 0, state = 7; i < 700; ++i) {
    state = state * 1103515245u + 12345u;
    const char mixed = alphabet[(state >> 16) % alphabet.size()];
    pattern += i >= 300 && i < 420 ? (i % 2 == 0 ? '\xE6' : '\x42') : i >= 420 && i < 620 ? '.' : mixed;
  }
  std::vector<std::string> cases;
  // Prefixes of length 0 to 459, then the whole pattern shifted by 1 to 63 dots.
  for (std::size_t n = 0; n < 460; ++n) cases.push_back(pattern.substr(0, n));
  for (std::size_t shift = 1; shift < 64; ++shift) cases.push_back(std::string(shift, '.') + pattern);
  for (const Row& row : rows)
    for (const std::string& bytes : cases)
      for (std::int64_t held : {0, 1, 2}) {
        const auto n = static_cast<std::int64_t>(bytes.size());
        SCOPED_TRACE(std::string(row.name) + ", " + std::to_string(n) + " bytes, " + std::to_string(held) + " held");
        std::vector<Method> apart = BuiltIns(), together = BuiltIns();
        for (int m = 0; m < 3; ++m)
          if (row.letters[m] != 0) {
            Select(apart[static_cast<std::size_t>(m)], row.letters[m], row.list);
            Select(together[static_cast<std::size_t>(m)], row.letters[m], row.list);
          }
        std::string expected = bytes, got = bytes;
        // The reference runs ScanWindows with held - 1 and takes its return value as the next
        // method to scan, until it returns nullptr.
        for (Method* method = Linked(apart); method != nullptr;)
          method = ScanWindows(method, reinterpret_cast<std::uint8_t*>(expected.data()), n, held - 1);
        // SelectSense is flipped before the combined pass, so the check below can tell whether
        // ScanAllAtOnce wrote it.
        const bool sense = Program.SelectSense;
        Program.SelectSense = !sense;
        ScanAllAtOnce(Linked(together), reinterpret_cast<std::uint8_t*>(got.data()), n, held);
        EXPECT_EQ(got, expected);
        for (int m = 0; m < 3; ++m) EXPECT_EQ(together[static_cast<std::size_t>(m)].Count, apart[static_cast<std::size_t>(m)].Count);
        // A method with S or X sets SelectSense; without one it stays as it was.
        EXPECT_EQ(Program.SelectSense, row.letters[0] == 0 ? !sense : sense);
      }
}

// Show that the spinner's steps go on where the last left off, many in one call.
TEST_F(ScanTest, SpinnerSteps) {
  // Spinner prints one step, SpinnerSteps(0) none and SpinnerSteps(5) five more. The six steps go
  // once around the four characters and end on a backslash.
  testing::internal::CaptureStdout();
  Spinner();
  SpinnerSteps(0);
  SpinnerSteps(5);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "-\r\\\r|\r/\r-\r\\\r");
}
