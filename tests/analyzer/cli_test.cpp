// relso-scan's command line: options in any order, help and version, errors on stderr, a whole collection.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "scan_support.h"

namespace {

TEST(CommandLine, HelpAndVersionGoToStdoutWithStatus0) {
  TempDir dir;
  const RunResult help = RunBinary(dir.path(), ScanBinary, {"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("--mak"), std::string::npos);
  EXPECT_EQ(help.errors, "");
  const RunResult version = RunBinary(dir.path(), ScanBinary, {"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.output, "relso-scan 1.0\n");
}

TEST(CommandLine, ErrorsGoToStderrWithAStatusOtherThan0) {
  TempDir dir;
  WriteBytes(dir / "T.COM", Tone);
  const struct {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    const char* message;
  } rows[] = {
      {"no program", {}, 2, "program is required"},
      {"unknown option", {"T.COM", "--frobnicate"}, 2, "frobnicate"},
      {"missing file", {"NONE.COM"}, 1, "relso-scan: NONE.COM: cannot be opened\n"},
      {"--mak for a collection", {".", "--mak", "X.MAK"}, 2, "relso-scan: --mak needs one program, not a collection\n"},
      {"unwritable MAK file", {"T.COM", "--mak", "no/such/dir/X.MAK"}, 1, "relso-scan: no/such/dir/X.MAK: cannot be written (No such file or directory)\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const RunResult ran = RunBinary(dir.path(), ScanBinary, row.args);
    EXPECT_EQ(ran.exitCode, row.exitCode);
    EXPECT_NE(ran.errors.find(row.message), std::string::npos) << ran.errors;
  }
}

// Show that the options may come before or after the program, and that an absolute path is a program like any other.
TEST(CommandLine, OptionsInAnyOrderAndAbsolutePaths) {
  TempDir dir;
  WriteBytes(dir / "T.COM", Tone);
  const RunResult first = RunBinary(dir.path(), ScanBinary, {"--mak", "A.MAK", "--brief", "T.COM"});
  const RunResult second = RunBinary(dir.path(), ScanBinary, {(dir / "T.COM").string(), "--brief", "--mak", (dir / "B.MAK").string()});
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  ASSERT_EQ(second.exitCode, 0) << second.errors;
  // The first line names the program as given; the entries follow.
  const auto entries = [](const std::string& mak) { return mak.substr(mak.find("\r\n") + 2); };
  EXPECT_EQ(entries(ReadBytes(dir / "A.MAK")), "m1 -\r\nm2 S 0\r\nm3 S 0\r\n");
  EXPECT_EQ(entries(ReadBytes(dir / "B.MAK")), entries(ReadBytes(dir / "A.MAK")));
}

TEST(CommandLine, JsonNamesEveryOccurrence) {
  TempDir dir;
  WriteBytes(dir / "T.COM", Tone);
  const RunResult ran = RunBinary(dir.path(), ScanBinary, {"--json", "T.COM"});
  ASSERT_EQ(ran.exitCode, 0) << ran.errors;
  const auto report = nlohmann::json::parse(ran.output);
  EXPECT_EQ(report["format"], "COM");
  EXPECT_TRUE(report["packer"].is_null());
  ASSERT_EQ(report["occurrences"].size(), 3u);
  const struct {
    int method;
    int offset;
    const char* address;
    const char* verdict;
  } expected[] = {{3, 4, "0000:0104", "instruction"}, {2, 8, "0000:0108", "instruction"},
                  {1, 11, "0000:010B", "not an instruction"}};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& occurrence = report["occurrences"][i];
    EXPECT_EQ(occurrence["method"], expected[i].method);
    EXPECT_EQ(occurrence["change_number"], 1);
    EXPECT_EQ(occurrence["offset"], expected[i].offset);
    EXPECT_EQ(occurrence["address"], expected[i].address);
    EXPECT_EQ(occurrence["verdict"], expected[i].verdict);
  }
  EXPECT_EQ(report["occurrences"][2]["reason"], "inside the instruction mov ax, 0x42e6 at 0000:010A");
}

// Show that nothing past the 65,280 bytes DOS loads of a COM program is judged
// code, and that every address is a real segment:offset.
TEST(CommandLine, AComProgramEndsWhereDosStopsLoadingIt) {
  TempDir dir;
  std::string com = Tone;
  com.resize(70000, '\0');
  com.replace(0xFEFF, 2, "\xE6\x42");    // across the end of what DOS loads
  com.replace(66000, Tone.size(), Tone);  // speaker code, were it loaded
  WriteBytes(dir / "BIG.COM", com);
  const RunResult ran = RunBinary(dir.path(), ScanBinary, {"--json", "BIG.COM"});
  ASSERT_EQ(ran.exitCode, 0) << ran.errors;
  const auto report = nlohmann::json::parse(ran.output);
  EXPECT_EQ(report["load_image"]["size"], 0xFF00);
  EXPECT_EQ(report["note"], "too large for a COM program");
  ASSERT_EQ(report["occurrences"].size(), 7u);
  for (const auto& occurrence : report["occurrences"]) {
    SCOPED_TRACE(occurrence.dump());
    if (occurrence["offset"] < 0xFEFF) {
      EXPECT_EQ(occurrence["address"].get<std::string>().size(), 9u);
      continue;
    }
    EXPECT_TRUE(occurrence["address"].is_null());
    EXPECT_EQ(occurrence["verdict"], "not an instruction");
    EXPECT_EQ(occurrence["reason"], "past the 65,280 bytes DOS loads of a COM program");
  }
  EXPECT_EQ(report["methods"][0]["not_instructions"], 3);
  EXPECT_EQ(report["methods"][1]["instructions"], 1);
  EXPECT_EQ(report["methods"][1]["not_instructions"], 1);
}

// Show that speaker accesses through DX are named in the table, in JSON and in
// the MAK file, each with its address and what DX holds (not known where it
// comes from a variable), that another device's port is left out, and that
// the report says they stay on the speaker. MOV DX,61h / IN AL,DX / OR AL,3 / OUT DX,AL,
// then MOV DX,[port] / OUT DX,AL (DX not known), MOV DX,3C8h / OUT DX,AL
// (another device), INT 20h; port DW 61h.
TEST(Report, NamesTheSpeakerAccessesThroughDx) {
  TempDir dir;
  WriteBytes(dir / "DX.COM", std::string("\xBA\x61\x00\xEC\x0C\x03\xEE\x8B\x16\x14\x01\xEE\xBA\xC8\x03\xEE"
                                         "\xCD\x20\x90\x90\x61\x00", 22));
  const RunResult table = RunBinary(dir.path(), ScanBinary, {"DX.COM", "--brief", "--mak", "DX.MAK"});
  ASSERT_EQ(table.exitCode, 0) << table.errors;
  const std::string summary =
      "3 speaker accesses through DX: no method converts OUT DX,AL or IN AL,DX, so the sounds made through DX stay "
      "on the PC speaker";
  EXPECT_EQ(table.output,
            "DX.COM: COM, 22 bytes, entry 0000:0100\n"
            "no occurrences of OUT 42h,AL, OUT 61h,AL or IN AL,61h\n"
            "\n"
            "Through DX     File offset  Address    Port in DX\n"
            "   IN AL,DX    00000003h    0000:0103  61h\n"
            "   OUT DX,AL   00000006h    0000:0106  61h\n"
            "   OUT DX,AL   0000000Bh    0000:010B  not known here, may be 42h or 61h\n" +
                summary + "\n"
            "\n"
            "MAK file written: DX.MAK\n"
            "convert with:  relso DX.COM NEWNAME DX.MAK\n");
  EXPECT_EQ(ReadBytes(dir / "DX.MAK"),
            "; relso-scan: which occurrences of DX.COM are converted, by Change No.\r\n"
            "m1 -\r\nm2 -\r\nm3 -\r\n"
            "; " + summary + "\r\n"
            "; IN AL,DX at 0000:0103, file offset 3, DX 61h\r\n"
            "; OUT DX,AL at 0000:0106, file offset 6, DX 61h\r\n"
            "; OUT DX,AL at 0000:010B, file offset 11, DX not known\r\n");
  const RunResult json = RunBinary(dir.path(), ScanBinary, {"DX.COM", "--json"});
  ASSERT_EQ(json.exitCode, 0) << json.errors;
  const auto report = nlohmann::json::parse(json.output);
  ASSERT_EQ(report["dx_accesses"].size(), 3u);
  EXPECT_EQ(report["dx_accesses"][1],
            nlohmann::json({{"offset", 6}, {"address", "0000:0106"}, {"instruction", "OUT DX,AL"}, {"port", "61h"}}));
  EXPECT_TRUE(report["dx_accesses"][2]["port"].is_null());
  EXPECT_EQ(report["dx_note"], summary);
}

// Show that a MAK file relso-scan wrote is written over by the next run, also
// one at its longest: a thousand DX accesses named and 200 unsure occurrences
// of each method noted. MOV DX,61h, 1000 times OUT DX,AL, INT 20h; then 210
// times each of NOP, OUT 42h,AL / NOP, OUT 61h,AL / NOP, IN AL,61h.
TEST(Report, TheMakFileWrittenBeforeIsWrittenOverHoweverLong) {
  TempDir dir;
  std::string program = "\xBA\x61" + std::string(1, '\0') + std::string(1000, '\xEE') + "\xCD\x20";
  for (const char* unsure : {"\x90\xE6\x42", "\x90\xE6\x61", "\x90\xE4\x61"})
    for (int i = 0; i < 210; ++i) program += unsure;
  WriteBytes(dir / "BIG.COM", program);
  const RunResult first = RunBinary(dir.path(), ScanBinary, {"BIG.COM", "--brief", "--mak", "BIG.MAK"});
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  const std::string mak = ReadBytes(dir / "BIG.MAK");
  EXPECT_GT(mak.size(), 64u * 1024);
  const RunResult again = RunBinary(dir.path(), ScanBinary, {"BIG.COM", "--brief", "--mak", "BIG.MAK"});
  EXPECT_EQ(again.exitCode, 0);
  EXPECT_EQ(again.errors, "");
  EXPECT_EQ(ReadBytes(dir / "BIG.MAK"), mak);
}

// Show that a folder is searched by content: an MZ file under any name, a .COM by its name; each program gets one line.
TEST(Collection, OneLinePerProgramFoundByContent) {
  TempDir dir;
  std::filesystem::create_directories(dir / "games" / "deep");
  WriteBytes(dir / "games" / "T.COM", Tone);
  std::string exe(600, '\0');
  exe.replace(0, 2, "MZ");
  exe.replace(300, 2, "\xE6\x42");
  WriteBytes(dir / "games" / "deep" / "game.dat", exe);
  WriteBytes(dir / "games" / "notes.txt", "\xE6\x42 is not a program");
  const RunResult ran = RunBinary(dir.path(), ScanBinary, {"games"});
  ASSERT_EQ(ran.exitCode, 0) << ran.errors;
  EXPECT_EQ(ran.output,
            "fmt  packer    instructions/not/unsure per method  program\n"
            "COM  -         m1   0/1/0  m2   1/0/0  m3   1/0/0  " + Printed("games/T.COM") + "\n"
            "EXE  -         m1   0/1/0  m2   0/0/0  m3   0/0/0  " + Printed("games/deep/game.dat") + "\n");
  EXPECT_EQ(ran.errors, "");
}

// Show that names beyond ASCII reach the file system whole, as a program, a
// MAK file and a folder, and come back in the report as they were given.
TEST(Collection, NamesBeyondAsciiAreKept) {
  TempDir dir;
  const std::string folder = "игры ā";
  const std::string program = folder + "/Тюн.COM";
  std::filesystem::create_directories(dir.path() / platform::PathOf(folder));
  WriteBytes(dir.path() / platform::PathOf(program), Tone);
  const RunResult one = RunBinary(dir.path(), ScanBinary, {program, "--brief", "--mak", folder + "/Т.MAK"});
  ASSERT_EQ(one.exitCode, 0) << one.errors;
  EXPECT_EQ(one.output.substr(0, one.output.find('\n')), program + ": COM, 15 bytes, entry 0000:0100");
  EXPECT_EQ(ReadBytes(dir.path() / platform::PathOf(folder + "/Т.MAK")),
            "; relso-scan: which occurrences of " + program + " are converted, by Change No.\r\n"
            "m1 -\r\nm2 S 0\r\nm3 S 0\r\n");
  const RunResult all = RunBinary(dir.path(), ScanBinary, {folder});
  ASSERT_EQ(all.exitCode, 0) << all.errors;
  EXPECT_EQ(all.output,
            "fmt  packer    instructions/not/unsure per method  program\n"
            "COM  -         m1   0/1/0  m2   1/0/0  m3   1/0/0  " + Printed(program) + "\n");
}

}  // namespace

namespace {

// Show the whole report a person reads: layout, one line per occurrence with
// the code around it, the counts, and how to convert with the MAK file.
TEST(Report, ShowsEachOccurrenceWithTheCodeAroundIt) {
  TempDir dir;
  WriteBytes(dir / "T.COM", Tone);
  const RunResult ran = RunBinary(dir.path(), ScanBinary, {"T.COM", "--mak", "T.MAK"});
  ASSERT_EQ(ran.exitCode, 0) << ran.errors;
  EXPECT_EQ(ran.output,
            "T.COM: COM, 15 bytes, entry 0000:0100\n"
            "\n"
            "Method         No.  File offset  Address    Verdict             Reason\n"
            "m3 IN AL,61h      1  00000004h    0000:0104  instruction         reached from the entry point\n"
            "        0000:0100  B0 B6             mov al, 0xb6\n"
            "        0000:0102  E6 43             out 0x43, al\n"
            "      > 0000:0104  E4 61             in al, 0x61\n"
            "        0000:0106  0C 03             or al, 3\n"
            "        0000:0108  E6 61             out 0x61, al\n"
            "        0000:010A  B8 E6 42          mov ax, 0x42e6\n"
            "m2 OUT 61h,AL     1  00000008h    0000:0108  instruction         reached from the entry point\n"
            "        0000:0102  E6 43             out 0x43, al\n"
            "        0000:0104  E4 61             in al, 0x61\n"
            "        0000:0106  0C 03             or al, 3\n"
            "      > 0000:0108  E6 61             out 0x61, al\n"
            "        0000:010A  B8 E6 42          mov ax, 0x42e6\n"
            "        0000:010D  CD 20             int 0x20\n"
            "m1 OUT 42h,AL     1  0000000Bh    0000:010B  not an instruction  inside the instruction mov ax, 0x42e6 at "
            "0000:010A\n"
            "        0000:0106  0C 03             or al, 3\n"
            "        0000:0108  E6 61             out 0x61, al\n"
            "      > 0000:010A  B8 E6 42          mov ax, 0x42e6\n"
            "        0000:010D  CD 20             int 0x20\n"
            "\n"
            "m1 OUT 42h,AL  instructions 0, not 1, unsure 0\n"
            "m2 OUT 61h,AL  instructions 1, not 0, unsure 0\n"
            "m3 IN AL,61h   instructions 1, not 0, unsure 0\n"
            "\n"
            "MAK file written: T.MAK\n"
            "convert with:  relso T.COM NEWNAME T.MAK\n");
  EXPECT_EQ(ReadBytes(dir / "T.MAK"),
            "; relso-scan: which occurrences of T.COM are converted, by Change No.\r\n"
            "m1 -\r\n"
            "m2 S 0\r\n"
            "m3 S 0\r\n");
}

}  // namespace
