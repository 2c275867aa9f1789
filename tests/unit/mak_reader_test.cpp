// The MAK reader: what each input does to the three methods, the number
// conversion, reading through a file, and that reading always ends.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/conversion.h"
#include "engine/mak_text.h"
#include "engine/methods.h"
#include "driver/driver.h"
#include "program.h"
#include "support/temp_dir.h"

namespace {

// What a method looks like after reading: its selection letter and list, or untouched.
struct Selection {
  // True once an entry for this method has been read; it stays false for a method that the input
  // never names.
  bool selective = false;
  // Held as entry 0 of the method's List, so a 16-bit value holds any byte that ends up as the
  // letter, '\n' and Ctrl-Z included.
  std::uint16_t letter = 0;
  // The numbers that follow the letter, in the order read; they go to List entries 1 onward.
  std::vector<std::uint16_t> list;
};

// The state straight after Fresh(): not selective, letter 0 and no numbers, so ExpectMethod wants
// all 256 List entries to be zero.
const Selection Untouched{};

// Casting through std::uint8_t keeps a char above 127 from being sign-extended into a large 16-bit
// letter.
Selection Sel(char letter, std::vector<std::uint16_t> list = {}) {
  return {true, static_cast<std::uint8_t>(letter), std::move(list)};
}

// One row of the Entries table: a trace name, the raw MAK bytes, and what methods 1, 2 and 3
// should look like, in that order.
struct MakCase {
  const char* name;
  std::string input;
  Selection method[3];
};

// Each number gets a leading blank, so Numbers(1, 3) gives " 1 2 3"; that lets the result follow a
// letter straight away, as in "m1 X" + Numbers(1, 256).
std::string Numbers(int from, int to) {
  std::string text;
  for (int n = from; n <= to; ++n) text += " " + std::to_string(n);
  return text;
}

// The expected list that matches Numbers over the same bounds.
std::vector<std::uint16_t> Range(int from, int to) {
  std::vector<std::uint16_t> list;
  for (int n = from; n <= to; ++n) list.push_back(static_cast<std::uint16_t>(n));
  return list;
}

// Builds a 256-entry picture of the method's List (the letter at 0, the numbers from 1, zeros
// after) and compares every entry, so a stray write past the expected list also fails. A null
// method stops only this helper.
void ExpectMethod(const Method* method, const Selection& expected) {
  ASSERT_NE(method, nullptr);
  EXPECT_EQ(method->Selective, expected.selective);
  // An expected list longer than 255 numbers would write past this array; the table stops at 255.
  std::uint16_t list[256] = {};
  list[0] = expected.letter;
  for (std::size_t i = 0; i < expected.list.size(); ++i) list[i + 1] = expected.list[i];
  for (int i = 0; i < 256; ++i) EXPECT_EQ(method->List[i], list[i]) << "List entry " << i;
  // Reading never touches what the methods are.
  EXPECT_EQ(method->Len, 2);
  EXPECT_EQ(method->Count, 0);
}

}  // namespace

// Each test starts from the built-in methods and ends with ResetProgram, so the shared Program
// state set by one test never reaches the next.
class MakReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  void TearDown() override { ResetProgram(); }

  // SetUp runs once per test, so table-driven tests call this again for every row to get the same
  // starting state.
  static void Fresh() {
    ResetProgram();
    BuildBuiltInMethods();
    ReverseMethodList();
  }

  // MakText only views the bytes; the caller's string has to outlive ReadMakText, and it does,
  // since the reference is held for the whole call.
  static void Read(const std::string& bytes) {
    MakText text{std::string_view(bytes)};
    ReadMakText(text);
  }

  // Checks methods 1 to 3, and that number 4 gives null, so the reader has exactly three methods
  // to fill.
  static void ExpectMethods(const Selection (&expected)[3]) {
    for (int number = 1; number <= 3; ++number) {
      SCOPED_TRACE("method " + std::to_string(number));
      ExpectMethod(MethodNumber(number), expected[number - 1]);
    }
    EXPECT_EQ(MethodNumber(4), nullptr);
  }

};

TEST_F(MakReaderTest, Entries) {
  // 33 bytes: 32 zeros, then a 9. The reader keeps 32 characters, so the token reads as 0 and the
  // 9 is dropped; the row expects {0, 8}.
  const std::string thirtyThree = std::string(32, '0') + "9";
  const MakCase cases[] = {
      {"empty file", "", {Untouched, Untouched, Untouched}},
      {"only comments", "; keep the third\r\n;m1 X 5\r\n", {Untouched, Untouched, Untouched}},
      {"a comment, an S list and a method switched off", "; keep the third OUT 61h\r\nm2 S 3\r\nm3 -\r\n", {Untouched, Sel('S', {3}), Sel('-')}},
      {"capital M starts nothing", "M1 S 5\r\n", {Untouched, Untouched, Untouched}},
      {"method 2 x 5", "method 2 x 5\r\n", {Untouched, Sel('x', {5}), Untouched}},
      {"m5 S 3: digit 3, letter sought after it", "m5 S 3\r\n- \r\n", {Untouched, Untouched, Sel('-')}},
      {"m5 S 3 as the whole file: the letter is the last byte", "m5 S 3\r\n", {Untouched, Untouched, Sel('\n')}},
      {"m12 X 7", "m12 X 7\r\n", {Sel('X', {7}), Untouched, Untouched}},
      {"hexadecimal", "m1 S $1F\r\n", {Sel('S', {31}), Untouched, Untouched}},
      {"minus one", "m1 S -1\r\n", {Sel('S', {65535}), Untouched, Untouched}},
      {"low 16 bits", "m1 S 65537\r\n", {Sel('S', {1}), Untouched, Untouched}},
      {"zero", "m1 X 0\r\n", {Sel('X', {0}), Untouched, Untouched}},
      {"5,6 is malformed", "m1 S 5,6\r\n", {Sel('S', {0}), Untouched, Untouched}},
      {"malformed ends the list", "m3 x 2 5,6 7\r\n", {Untouched, Untouched, Sel('x', {2, 0})}},
      {"list across lines", "m1 S\r\n4 9\r\n", {Sel('S', {4, 9}), Untouched, Untouched}},
      {"m2 taken as a number", "m1 S\r\nm2 X 4\r\n", {Sel('S', {0}), Untouched, Untouched}},
      {"blank before the line end", "m1 S 5 \r\nm2 X 3\r\n", {Sel('S', {5, 0}), Untouched, Untouched}},
      {"the line end ends the list", "m1 S 5\r\nm2 X 3\r\n", {Sel('S', {5}), Sel('X', {3}), Untouched}},
      {"; inside a list", "m1 S 5 ; note\r\n", {Sel('S', {5, 0}), Untouched, Untouched}},
      {"; first mov starts an entry", "m1 S 5 ; first mov\r\n; 2 -\r\n",
       {Sel('S', {5, 0}), Sel('-'), Untouched}},
      {"tabs separate numbers", "m1\tX\t5\t6\r\n", {Sel('X', {5, 6}), Untouched, Untouched}},
      {"a byte above 127 in a token", "m1 X 5\xE9 6\r\n", {Sel('X', {0}), Untouched, Untouched}},
      {"255 numbers, then an entry", "m1 X" + Numbers(1, 256) + " m3 -\r\n",
       {Sel('X', Range(1, 255)), Untouched, Sel('-')}},
      {"exactly 255 numbers", "m2 S" + Numbers(1, 255) + "\r\n", {Untouched, Sel('S', Range(1, 255)), Untouched}},
      {"a long token is cut to 32 characters", "m1 X " + thirtyThree + " 8\r\n",
       {Sel('X', {0, 8}), Untouched, Untouched}},
      {"the cut drops a bad tail", "m1 X " + std::string(32, '0') + "x 8\r\n",
       {Sel('X', {0, 8}), Untouched, Untouched}},
      {"last byte m", "m1 X 5\r\nm", {Sel('X', {5}), Untouched, Untouched}},
      {"m1 at the end", "m1", {Sel('\x1A'), Untouched, Untouched}},
      {"m1 S at the end", "m1 S", {Sel('S'), Untouched, Untouched}},
      {"m1 X at the end", "m1 X", {Sel('X'), Untouched, Untouched}},
      {"plus takes no list", "m2 + 5\r\n", {Untouched, Sel('+'), Untouched}},
      {"two entries for one method", "m1 X 5 6\r\nm1 S 7\r\n", {Sel('S', {7}), Untouched, Untouched}},
      // A bare LF ends a line as CR LF does.
      {"LF only: a comment ends at its line", "; comment\nm1 X 5\n", {Sel('X', {5}), Untouched, Untouched}},
      {"LF only: the line end ends a list", "m1 X 5\n6\n7\n", {Sel('X', {5}), Untouched, Untouched}},
      {"LF only: a list, then an entry", "m1 X 5\nm2 -\n", {Sel('X', {5}), Sel('-'), Untouched}},
      {"LF only: switched off, then an entry", "m2 -\nm3 X 1\n", {Untouched, Sel('-'), Sel('X', {1})}},
      {"LF only: three entries", "m2 S 2\nm1 X 1\nm3 -\n", {Sel('X', {1}), Sel('S', {2}), Sel('-')}},
      {"LF only: a list across lines", "m1 S\n4 9\nm2 -\n", {Sel('S', {4, 9}), Sel('-'), Untouched}},
      {"LF only: blank before the line end", "m1 S 5 \nm2 X 3\n", {Sel('S', {5, 0}), Untouched, Untouched}},
      {"mixed line ends", "; c\r\nm2 S 2\nm1 X 1\r\nm3 -\n", {Sel('X', {1}), Sel('S', {2}), Sel('-')}},
      {"Ctrl-Z ends at step 4", "a\x1Am1 X 5\r\n", {Untouched, Untouched, Untouched}},
      {"Ctrl-Z after a comment", "; c\r\n\x1Am1 X 5\r\n", {Untouched, Untouched, Untouched}},
      {"Ctrl-Z right after m", "m\x1A" "1 X 5\r\n", {Untouched, Untouched, Untouched}},
      {"Ctrl-Z ends a list", "m1 X 5\x1A 6 m2 -\r\n", {Sel('X', {5}), Untouched, Untouched}},
      {"Ctrl-Z after a blank in a list", "m1 X 5 \x1A" "6\r\n", {Sel('X', {5, 0}), Untouched, Untouched}},
      {"Ctrl-Z right after the letter", "m1 X\x1A 5\r\n", {Sel('X'), Untouched, Untouched}},
      {"Ctrl-Z after an entry without a list", "m1 -\x1Am2 -\r\n", {Sel('-'), Untouched, Untouched}},
      {"Ctrl-Z as the first byte is passed over", "\x1Am1 X 5\r\n", {Sel('X', {5}), Untouched, Untouched}},
      {"Ctrl-Z in the digit wait is passed over", "m \x1A" "1 X 5\r\n", {Sel('X', {5}), Untouched, Untouched}},
      {"Ctrl-Z first in the letter wait is passed over", "m1\x1AX 5\r\n",
       {Sel('X', {5}), Untouched, Untouched}},
      {"Ctrl-Z later in the letter wait ends it", "m1 \x1AX 5\r\n", {Sel(' ', {0}), Untouched, Untouched}},
      {"end in the digit wait", "m1 X 5\r\nm no digit here\r\n", {Sel('X', {5}), Untouched, Untouched}},
      {"end in the digit wait, digits 5 to 9 only", "m 5 6 7 8 9 0", {Untouched, Untouched, Untouched}},
      {"end in the digit wait after a Ctrl-Z", "m \x1A", {Untouched, Untouched, Untouched}},
      {"digit 4 applies to nothing", "m4 X 1 2\r\nm2 -\r\n", {Untouched, Sel('-'), Untouched}},
      {"digit 4 switched off", "m4 -\r\n", {Untouched, Untouched, Untouched}},
      {"digit 4 reads its list as usual", "m4 X 1 m2 -\r\n", {Untouched, Untouched, Untouched}},
      {"digit 4 at the end", "m4", {Untouched, Untouched, Untouched}},
  };
  // Every row starts from a fresh set of methods, so the rows do not depend on each other's order.
  for (const MakCase& row : cases) {
    SCOPED_TRACE(row.name);
    Fresh();
    Read(row.input);
    ExpectMethods(row.method);
  }
}

TEST_F(MakReaderTest, MethodsWithoutAnEntryKeepTheirSelection) {
  // A method the file does not name stays as it was, whatever set it.
  MethodNumber(3)->Selective = true;
  // Entry 0 holds the letter, so this gives method 3 the same state as an "m3 -" entry.
  MethodNumber(3)->List[0] = '-';
  // The input names only method 1; methods 2 and 3 must come out as they went in.
  Read("m1 X 2\r\n");
  ExpectMethod(MethodNumber(1), Sel('X', {2}));
  ExpectMethod(MethodNumber(2), Untouched);
  ExpectMethod(MethodNumber(3), Sel('-'));
}

namespace {

// A token, the 32-bit value ConvertNumber should give for it, and whether it is malformed; every
// malformed row expects a value of 0.
struct NumberCase {
  const char* token;
  std::int32_t value;
  bool malformed;
};

}  // namespace

// Decimal has to fit a signed 32-bit value, but hexadecimal may use all 32 bits: "2147483648" is
// malformed while "$FFFFFFFF" wraps to -1, and "$100000000", nine digits, is malformed. An empty
// token is 0 and is not malformed.
TEST(ConvertNumber, Tokens) {
  const NumberCase cases[] = {
      {"", 0, false},
      {"0", 0, false},
      {"7", 7, false},
      {"+7", 7, false},
      {"-1", -1, false},
      {"65537", 65537, false},
      {"2147483647", 2147483647, false},
      {"-2147483647", -2147483647, false},
      {"00000000000000000000000000000042", 42, false},
      {"$1F", 31, false},
      {"$1f", 31, false},
      {"-$1", -1, false},
      {"+$a", 10, false},
      {"$FFFFFFFF", -1, false},
      {"$0000000000FF", 255, false},
      {"2147483648", 0, true},
      {"99999999999", 0, true},
      {"$100000000", 0, true},
      {"$", 0, true},
      {"-", 0, true},
      {"+", 0, true},
      {"-$", 0, true},
      {"+-5", 0, true},
      {"--5", 0, true},
      {"$-1", 0, true},
      {"5,6", 0, true},
      {"5-", 0, true},
      {"1e3", 0, true},
      {"0x10", 0, true},
      {"$G", 0, true},
      {"12a", 0, true},
      {";", 0, true},
      {"m2", 0, true},
  };
  for (const NumberCase& row : cases) {
    SCOPED_TRACE(row.token);
    const MakNumber number = ConvertNumber(row.token);
    EXPECT_EQ(number.value, row.value);
    EXPECT_EQ(number.malformed, row.malformed);
  }
}

// Users write these files by hand; no byte string may keep the reader going for ever.
TEST_F(MakReaderTest, EndsOnAnyInput) {
  // A fixed seed makes every failing input come back on each run.
  std::mt19937 random(20261213);
  // Mostly the bytes that drive the reader's steps: m, method digits, letters, signs, ';', '$',
  // blanks, both line ends and Ctrl-Z.
  const std::string alphabet = "m1234mSXsx+-;$ \t\r\n\x1A" "0123456789Mm,";
  // Lengths from 0, so the empty input is also tried.
  std::uniform_int_distribution<std::size_t> length(0, 300);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int round = 0; round < 20000; ++round) {
    std::string input(length(random), '\0');
    // Every fourth round uses any byte from 0 to 255, so bytes outside the alphabet and above 127
    // are tried as well.
    for (char& c : input) c = round % 4 == 0 ? static_cast<char>(byte(random)) : alphabet[pick(random)];
    Fresh();
    Read(input);
    // Reading never changes Count; the real check is that Read returns at all.
    for (int number = 1; number <= 3; ++number) EXPECT_EQ(MethodNumber(number)->Count, 0);
  }
  // Structured endings: an entry cut off after each of its bytes.
  const std::string entry = "; note\r\nm1 X 1 2 $3 -4\r\nm2 S\r\n5\r\nm3 -\r\nm4 x 9\r\n";
  // The cut runs up to entry.size() inclusive, so the whole entry is also tried with each of the
  // seven tails.
  for (std::size_t cut = 0; cut <= entry.size(); ++cut) {
    for (const char* tail : {"", "\x1A", "m", "m ", "\r", "\n", ";"}) {
      Fresh();
      // No expectation here: the test passes once every one of these reads has returned.
      Read(entry.substr(0, cut) + tail);
    }
  }
}

// Reading through a file handle crosses the reader's buffer like any other byte.
TEST_F(MakReaderTest, ReadsTheFileThroughItsHandle) {
  TempDir dir;
  // 1 + 4090 + 2 = 4093 bytes, so the next entry starts 3 bytes before offset 4096.
  std::string text = ";" + std::string(4090, 'c') + "\r\n";  // 4093 bytes
  text += "m2 X 3 14\r\nm1 -\r\n";                              // the entry straddles offset 4096
  // Over 5000 bytes of comment, then a lowercase letter that the reader keeps as written ('s').
  text += "; " + std::string(5000, 'z') + "\r\nm3 s 6\r\n";
  WriteBytes(dir / "C.MAK", text);
  // ReadMakFile takes its file name from Program.MakName, so the name has to be set first.
  Program.MakName = (dir / "C.MAK").string();
  ReadMakFile();
  ExpectMethod(MethodNumber(1), Sel('-'));
  ExpectMethod(MethodNumber(2), Sel('X', {3, 14}));
  ExpectMethod(MethodNumber(3), Sel('s', {6}));
}
