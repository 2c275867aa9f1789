// Show that names and files set up as a hostile or unlucky user would never make
// the program take one file for another: each setup runs the built program in a
// fresh directory, and its whole output and every file left behind are compared.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/expected_text.h"
#include "support/run_relso.h"
#include "support/sample_game.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;  // UTF-8 name -> bytes

// Names in the tests are UTF-8, also where the host's narrow strings are not.
fs::path Utf8(const std::string& name) { return fs::path(std::u8string(name.begin(), name.end())); }

std::string NameOf(const fs::path& path) {
  const std::u8string name = path.filename().u8string();
  return std::string(name.begin(), name.end());
}

Files FilesIn(const fs::path& dir) {
  Files files;
  for (const auto& entry : fs::directory_iterator(dir)) files[NameOf(entry.path())] = ReadBytes(entry.path());
  return files;
}

bool ReadOnly(const fs::path& file) {
  return (fs::status(file).permissions() & fs::perms::owner_write) == fs::perms::none;
}

std::string Fatal(const std::string& text) { return "Error: " + text + "\r\nHalting!\r\n"; }

struct Setup {
  std::string name;
  Files files;                                           // the directory before the run
  std::vector<std::string> args;
  std::string output;                                    // after the banner
  int exitCode;
  Files after;                                           // every file afterwards
  std::vector<std::pair<std::string, std::string>> links = {};  // hard links: new name, existing file
  std::vector<std::string> readOnly = {};                // read-only before the run, and after it
};

void RunSetup(const Setup& setup) {
  SCOPED_TRACE(setup.name);
  TempDir dir;
  for (const auto& [name, bytes] : setup.files) WriteBytes(dir.path() / Utf8(name), bytes);
  for (const auto& [link, file] : setup.links) fs::create_hard_link(dir.path() / Utf8(file), dir.path() / Utf8(link));
  for (const std::string& name : setup.readOnly)
    fs::permissions(dir.path() / Utf8(name), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  const RunResult run = RunRelso(dir.path(), setup.args);
  EXPECT_EQ(run.output, Banner + setup.output);
  EXPECT_EQ(run.exitCode, setup.exitCode);
  EXPECT_EQ(FilesIn(dir.path()), setup.after);
  for (const std::string& name : setup.readOnly) {
    const fs::path file = dir.path() / Utf8(name);
    EXPECT_TRUE(!fs::exists(file) || ReadOnly(file)) << name;
  }
}

#ifndef _WIN32
// 200,000 bytes (four chunks) holding the sample's four occurrences and one more at the end.
std::string Large() { return Sample + std::string(200'000 - Sample.size() - 2, 'A') + "\xE6\x42"; }

std::string LargeConvertedInPlace() { return SampleConverted + std::string(200'000 - Sample.size() - 2, 'A') + "\xCD\x60"; }
#endif

}  // namespace

// * and ? are ordinary characters in a name: they never reach another file, so
// neither that file's backup nor its size is taken for the named one. Windows
// names cannot hold them, so there such a name names nothing.
TEST(HostileSetups, WildcardCharactersAreLiteral) {
#ifdef _WIN32
  const std::string missing = Fatal(" Can't find sourcefile:  a?.exe");
  RunSetup({"restore of a?.exe beside a converted a1.exe", {{"a1.exe", SampleConverted}, {"a1.BAK", Sample}},
       {"a?.exe", "/r"}, missing, 1, {{"a1.exe", SampleConverted}, {"a1.BAK", Sample}}});
  RunSetup({"a?.exe beside a smaller a1.exe", {{"a1.exe", std::string(119, 'x')}}, {"a?.exe"}, missing, 1,
       {{"a1.exe", std::string(119, 'x')}}});
#else
  const std::string plain = "never converted";
  RunSetup({"restore of a?.exe beside a converted a1.exe",
       {{"a?.exe", plain}, {"a1.exe", SampleConverted}, {"a1.BAK", Sample}},
       {"a?.exe", "/r"},
       Fatal(" Can't find bakfile: a?.BAK , ReConversion impossible"),
       1,
       {{"a?.exe", plain}, {"a1.exe", SampleConverted}, {"a1.BAK", Sample}}});
  RunSetup({"a?.exe beside a smaller a1.exe",
       {{"a?.exe", Large()}, {"a1.exe", std::string(119, 'x')}},
       {"a?.exe"},
       Progress(12) + Counts(3, 1, 1) + ConvertedInPlace("a?.exe", "a?.BAK"),
       0,
       {{"a?.exe", LargeConvertedInPlace()}, {"a?.BAK", Large()}, {"a1.exe", std::string(119, 'x')}}});
#endif
}

// A restore puts back only the source's own backup: the same size is not enough.
TEST(HostileSetups, RestoreTakesOnlyTheSourcesOwnBackup) {
  const std::string plain = "plain program";  // as long as the sample, never converted
  ASSERT_EQ(plain.size(), Sample.size());
  const auto differ = [](const std::string& source, const std::string& backup) {
    return Fatal(source + " and " + backup + " differ beyond the converted bytes,  Can't ReConvert.");
  };
  const std::string restored = "Deleting: G.COM\r\nRenaming: G.BAK to G.COM\r\nFile successfully ReConverted Back!\r\n";
  std::string wrongPair = SampleConverted;
  wrongPair[3] = '\x61';  // CD 61 where the backup holds E6 42
  // A converted pair on both sides of a chunk boundary, and one at the very end.
  std::string across(128'000, 'A');
  across.replace(63'999, 2, "\xE6\x61");
  across.replace(127'998, 2, "\xE4\x61");
  std::string acrossConverted = across;
  acrossConverted.replace(63'999, 2, "\xCD\x61");
  acrossConverted.replace(127'998, 2, "\xCD\x62");
  std::string acrossOff = acrossConverted;
  acrossOff[64'000] = 'B';

  RunSetup({"G.EXE converted, then G.COM restored", {{"G.EXE", SampleConverted}, {"G.BAK", Sample}, {"G.COM", plain}},
       {"G.COM", "/r"}, differ("G.COM", "G.BAK"), 1,
       {{"G.EXE", SampleConverted}, {"G.BAK", Sample}, {"G.COM", plain}}});
  RunSetup({"a replacement of another method", {{"G.COM", wrongPair}, {"G.BAK", Sample}}, {"G.COM", "/r"},
       differ("G.COM", "G.BAK"), 1, {{"G.COM", wrongPair}, {"G.BAK", Sample}}});
  RunSetup({"the same bytes: nothing was converted", {{"G.COM", Sample}, {"G.BAK", Sample}}, {"G.COM", "/r"}, restored, 0,
       {{"G.COM", Sample}}});
  RunSetup({"pairs at a chunk boundary and at the end", {{"G.COM", acrossConverted}, {"G.BAK", across}}, {"G.COM", "/r"},
       restored, 0, {{"G.COM", across}}});
  RunSetup({"one byte off after a pair at a chunk boundary", {{"G.COM", acrossOff}, {"G.BAK", across}}, {"G.COM", "/r"},
       differ("G.COM", "G.BAK"), 1, {{"G.COM", acrossOff}, {"G.BAK", across}}});
}

// A destination of 83 characters whose first 79 name an existing file: the
// whole name is created, and that file is never written.
TEST(HostileSetups, ALongDestinationIsNeverCut) {
  const std::string existing(79, 'd');
  const std::string dest = existing + ".COM";
  RunSetup({"83-character destination", {{"T.COM", Sample}, {existing, "precious"}}, {"T.COM", dest},
       Progress(3) + Counts(2, 1, 1) + Created(dest), 0,
       {{"T.COM", Sample}, {existing, "precious"}, {dest, SampleConverted}}});
}

// Deleting relso!.tmp, a second name of a read-only file, in the final clean-up
// or before an in-place run creates it anew, leaves that file read-only.
TEST(HostileSetups, DeletingALinkChangesNoOtherFile) {
  const std::string keep = "keep me";
  const std::vector<std::pair<std::string, std::string>> link = {{"relso!.tmp", "KEEP.DAT"}};
  RunSetup({"test only", {{"GAME.EXE", Sample}, {"KEEP.DAT", keep}}, {"GAME.EXE", "/t"},
       Progress(3) + Counts(2, 1, 1) + "Simulation ONLY!\r\n", 0, {{"GAME.EXE", Sample}, {"KEEP.DAT", keep}}, link,
       {"KEEP.DAT"}});
  RunSetup({"destination given", {{"GAME.EXE", Sample}, {"KEEP.DAT", keep}}, {"GAME.EXE", "NEW"},
       Progress(3) + Counts(2, 1, 1) + Created("NEW.EXE"), 0,
       {{"GAME.EXE", Sample}, {"KEEP.DAT", keep}, {"NEW.EXE", SampleConverted}}, link, {"KEEP.DAT"}});
  RunSetup({"in place", {{"GAME.EXE", Sample}, {"KEEP.DAT", keep}}, {"GAME.EXE"},
       Progress(3) + Counts(2, 1, 1) + ConvertedInPlace("GAME.EXE", "GAME.BAK"), 0,
       {{"GAME.EXE", SampleConverted}, {"GAME.BAK", Sample}, {"KEEP.DAT", keep}}, link, {"KEEP.DAT"}});
}

// A device as the destination (NUL.EXE names the null device on Windows, here
// a link to it elsewhere) is refused before anything is written.
TEST(HostileSetups, ADeviceIsNoDestination) {
#ifndef _WIN32
  TempDir dir;
  WriteBytes(dir / "GAME.EXE", Sample);
  fs::create_symlink("/dev/null", dir / "NUL.EXE");
  const RunResult run = RunRelso(dir.path(), {"GAME.EXE", "NUL"});
  EXPECT_EQ(run.output, Banner + Progress(0) + "Access denied.\r\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(Listing(dir.path()), "GAME.EXE NUL.EXE");
  EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), Sample);
#else
  RunSetup({"the null device", {{"GAME.EXE", Sample}}, {"GAME.EXE", "NUL"}, Progress(0) + "Access denied.\r\n", 1,
            {{"GAME.EXE", Sample}}});
#endif
}

// A MAK file saved with LF line ends means what the same file with CR LF means.
TEST(HostileSetups, MakFileWithLfLineEnds) {
  const std::string game = "\xE6\x42 \xE6\x42 \xE6\x61 \xE6\x61 \xE4\x61";
  const std::string chosen = "\xCD\x60 \xE6\x42 \xCD\x61 \xE6\x61 \xE4\x61";
  const std::string output = Progress(2) + Counts(2, 2, 0) + ConvertedInPlace("GAME.EXE", "GAME.BAK");
  for (const std::string lineEnd : {"\n", "\r\n"}) {
    const std::string mak = "m2 S 2" + lineEnd + "m1 X 1" + lineEnd + "m3 -" + lineEnd;
    RunSetup({lineEnd == "\n" ? "LF" : "CR LF", {{"GAME.EXE", game}, {"C.MAK", mak}}, {"GAME.EXE", "C.MAK"}, output, 0,
         {{"GAME.EXE", chosen}, {"GAME.BAK", game}, {"C.MAK", mak}}});
  }
}

// Names outside any ANSI code page are names like any other, and a name is
// never taken for a look-alike (ā for a).
TEST(HostileSetups, UnicodeNames) {
  RunSetup({"ā.exe beside a.exe", {{"ā.exe", Sample}, {"a.exe", "plain"}}, {"ā.exe"},
       Progress(3) + Counts(2, 1, 1) + ConvertedInPlace("ā.exe", "ā.BAK"), 0,
       {{"ā.exe", SampleConverted}, {"ā.BAK", Sample}, {"a.exe", "plain"}}});
  RunSetup({"Cyrillic source and destination", {{"игра.exe", Sample}}, {"игра.exe", "новая"},
       Progress(3) + Counts(2, 1, 1) + Created("новая.EXE"), 0, {{"игра.exe", Sample}, {"новая.EXE", SampleConverted}}});
  RunSetup({"a Cyrillic extension is kept whole", {{"игра.ехе", Sample}}, {"игра.ехе", "новая"},
       Progress(3) + Counts(2, 1, 1) + Created("новая.ехе"), 0, {{"игра.ехе", Sample}, {"новая.ехе", SampleConverted}}});
  RunSetup({"CJK restore", {{"遊戲.com", SampleConverted}, {"遊戲.BAK", Sample}}, {"遊戲.com", "/r"},
       "Deleting: 遊戲.com\r\nRenaming: 遊戲.BAK to 遊戲.com\r\nFile successfully ReConverted Back!\r\n", 0,
       {{"遊戲.com", Sample}}});
}
