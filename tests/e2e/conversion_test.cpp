// Whole conversion runs of the built program: every line it prints and every file it leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/expected_text.h"
#include "support/run_relso.h"
#include "support/sample_game.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// `size` bytes of 'A' with `pieces` laid over them at their offsets.
std::string FileOf(std::size_t size, const std::vector<std::pair<std::size_t, std::string>>& pieces = {}) {
  std::string bytes(size, 'A');
  for (const auto& [offset, piece] : pieces) bytes.replace(offset, piece.size(), piece);
  return bytes;
}

}  // namespace

// Show that an in-place run keeps the original as GAME.BAK and puts the converted bytes under GAME.EXE.
TEST(Conversion, InPlaceSuccess) {
  TempDir dir;
  WriteBytes(dir / "GAME.EXE", Sample);
  RunResult run = RunRelso(dir.path(), {"GAME.EXE"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, SampleReport + ConvertedInPlace());
  EXPECT_EQ(Listing(dir.path()), "GAME.BAK GAME.EXE");
  EXPECT_EQ(ReadBytes(dir / "GAME.BAK"), Sample);
  EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), SampleConverted);
}

// Show that runs without a sound instruction leave the source alone and say so,
// the "(or file already converted)." line only when method 3 found nothing either.
TEST(Conversion, NoSoundFound) {
  struct Row {
    const char* name;
    std::string bytes;
    std::string expected;
  };
  const Row rows[] = {
      {"nothing at all", "plain text", Banner + Progress(3) + Counts(0, 0, 0) + NothingFound},
      {"an already converted file", SampleConverted, Banner + Progress(3) + Counts(0, 0, 0) + NothingFound},
      {"only method 3", "\xE4\x61 and \xE4\x61", Banner + Progress(3) + Counts(0, 0, 2) + OnlyMethod3Found},
      {"a file ending in E6", "ab\xE6", Banner + Progress(3) + Counts(0, 0, 0) + NothingFound},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir dir;
    WriteBytes(dir / "GAME.EXE", row.bytes);
    RunResult run = RunRelso(dir.path(), {"GAME.EXE"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, row.expected);
    EXPECT_EQ(Listing(dir.path()), "GAME.EXE");
    EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), row.bytes);
  }
}

// Show that a test-only run reports the counts of a real run, writes nothing
// and deletes a relso!.tmp that was already there.
TEST(Conversion, TestOnlyWritesNothing) {
  for (const char* testSwitch : {"/t", "-s", "/S"}) {
    SCOPED_TRACE(testSwitch);
    TempDir dir;
    WriteBytes(dir / "GAME.EXE", Sample);
    WriteBytes(dir / "relso!.tmp", "left over");
    RunResult run = RunRelso(dir.path(), {"GAME.EXE", testSwitch});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, SampleReport + SimulationOnly);
    EXPECT_EQ(Listing(dir.path()), "GAME.EXE");
    EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), Sample);
  }
}

// Show that a named destination gets the converted copy, takes the source's
// extension when it has none, and leaves the source alone, found or not.
TEST(Conversion, DestinationGiven) {
  struct Row {
    std::vector<std::string> args;
    std::string bytes;
    std::string expected;
    std::string listing;
    std::string destName;
    std::string destBytes;
  };
  const Row rows[] = {
      {{"GAME.EXE", "NEW"}, Sample, SampleReport + Created("NEW.EXE"), "GAME.EXE NEW.EXE", "NEW.EXE", SampleConverted},
      {{"GAME.EXE", "out.com"}, Sample, SampleReport + Created("out.com"), "GAME.EXE out.com", "out.com",
       SampleConverted},
      // Only method 3: the copy stays, with its replacement in it.
      {{"GAME.EXE", "NEW"}, "x\xE4\x61y", Banner + Progress(3) + Counts(0, 0, 1) + OnlyMethod3Found,
       "GAME.EXE NEW.EXE", "NEW.EXE", "x\xCD\x62y"},
      // An existing destination is emptied and written anew.
      {{"GAME.EXE", "OLD.EXE"}, Sample, SampleReport + Created("OLD.EXE"), "GAME.EXE OLD.EXE", "OLD.EXE",
       SampleConverted},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.args[1] + " " + std::to_string(row.bytes.size()));
    TempDir dir;
    WriteBytes(dir / "GAME.EXE", row.bytes);
    if (row.destName == "OLD.EXE") WriteBytes(dir / "OLD.EXE", std::string(100, 'o'));
    RunResult run = RunRelso(dir.path(), row.args);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, row.expected);
    EXPECT_EQ(Listing(dir.path()), row.listing);
    EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), row.bytes);
    EXPECT_EQ(ReadBytes(dir / row.destName), row.destBytes);
  }
}

// Show that an existing backup refuses every conversion run before anything is touched.
TEST(Conversion, ExistingBackupRefusesTheRun) {
  const std::vector<std::vector<std::string>> commandLines = {
      {"GAME.EXE"}, {"GAME.EXE", "/t"}, {"GAME.EXE", "NEW"}, {"GAME.EXE", "NEW", "/t"}};
  for (const auto& args : commandLines) {
    SCOPED_TRACE(args.back());
    TempDir dir;
    WriteBytes(dir / "GAME.EXE", Sample);
    WriteBytes(dir / "GAME.BAK", "old backup");
    WriteBytes(dir / "relso!.tmp", "left over");
    RunResult run = RunRelso(dir.path(), args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, Banner +
                              "Warning: Exist file:  GAME.BAK\r\n"
                              "Perhaps file:  GAME.EXE  was already converted!\r\n"
                              "Pleace corect this situation and retry.\r\n"
                              "Halting! \r\n");
    EXPECT_EQ(Listing(dir.path()), "GAME.BAK GAME.EXE relso!.tmp");
    EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), Sample);
    EXPECT_EQ(ReadBytes(dir / "GAME.BAK"), "old backup");
    EXPECT_EQ(ReadBytes(dir / "relso!.tmp"), "left over");
  }
}

// Show that a file of S bytes passes in S/64000+1 chunks (one spinner step per
// chunk and method), that the last bytes of the file are written, and that the
// converted file has the source's length.
TEST(Conversion, ChunkSizes) {
  struct Row {
    std::size_t size;
    std::string expected;
  };
  const Row rows[] = {
      {64000, Banner + Progress(6) + Counts(1, 0, 1) + ConvertedInPlace()},
      {64001, Banner + Progress(6) + Counts(1, 0, 1) + ConvertedInPlace()},
      {128000, Banner + Progress(9) + Counts(1, 0, 1) + ConvertedInPlace()},
      {128001, Banner + Progress(9) + Counts(1, 0, 1) + ConvertedInPlace()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.size);
    TempDir dir;
    const std::string source = FileOf(row.size, {{0, "\xE6\x42"}, {row.size - 2, "\xE4\x61"}});
    WriteBytes(dir / "GAME.EXE", source);
    RunResult run = RunRelso(dir.path(), {"GAME.EXE"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, row.expected);
    EXPECT_EQ(Listing(dir.path()), "GAME.BAK GAME.EXE");
    EXPECT_EQ(ReadBytes(dir / "GAME.BAK"), source);
    EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), FileOf(row.size, {{0, "\xCD\x60"}, {row.size - 2, "\xCD\x62"}}));
  }
}

// Show that an empty source is one empty chunk: each method steps the spinner once.
TEST(Conversion, EmptyFile) {
  TempDir dir;
  WriteBytes(dir / "GAME.EXE", "");
  RunResult run = RunRelso(dir.path(), {"GAME.EXE"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, Banner + Progress(3) + Counts(0, 0, 0) + NothingFound);
  EXPECT_EQ(Listing(dir.path()), "GAME.EXE");
  EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), "");
}

// Show that the spinner runs - \ | / round and round, one step per chunk and
// method not switched off: 5 chunks give 15 steps, 5 with /l.
TEST(Conversion, SpinnerSequence) {
  struct Row {
    std::vector<std::string> args;
    std::string expected;
  };
  const Row rows[] = {
      // The glyphs spelled out here; elsewhere Progress(steps) gives them.
      {{"GAME.EXE"},
       Banner + "  Runing...\r-\r\\\r|\r/\r-\r\\\r|\r/\r-\r\\\r|\r/\r-\r\\\r|\r" + Counts(0, 0, 0) + NothingFound},
      {{"GAME.EXE", "/l"},
       Banner + LowOnly + "  Runing...\r-\r\\\r|\r/\r-\r" + Counts(0, 0, 0) + NothingFound},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.args.back());
    TempDir dir;
    WriteBytes(dir / "GAME.EXE", FileOf(4 * 64000 + 1));
    RunResult run = RunRelso(dir.path(), row.args);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, row.expected);
    EXPECT_EQ(Listing(dir.path()), "GAME.EXE");
  }
}

// Show that occurrences lying across a chunk boundary are found, numbered in
// file order and replaced: with "m1 X 2" only the second OUT 42h (offsets
// 63,999-64,000) is replaced, and test-only counts the same.
TEST(Conversion, OccurrenceAcrossChunkBoundary) {
  const std::string source =
      FileOf(128000, {{100, "\xE6\x42"}, {63999, "\xE6\x42"}, {100000, "\xE6\x42"}, {127998, "\xE4\x61"}});
  const std::string report = Banner + Progress(9) + Counts(3, 0, 1);
  struct Row {
    std::vector<std::string> args;
    std::string expected;
    std::string converted;
  };
  const Row rows[] = {
      {{"GAME.EXE"}, report + ConvertedInPlace(),
       FileOf(128000, {{100, "\xCD\x60"}, {63999, "\xCD\x60"}, {100000, "\xCD\x60"}, {127998, "\xCD\x62"}})},
      {{"GAME.EXE", "SEL.MAK"}, report + ConvertedInPlace(),
       FileOf(128000, {{100, "\xE6\x42"}, {63999, "\xCD\x60"}, {100000, "\xE6\x42"}, {127998, "\xCD\x62"}})},
      {{"GAME.EXE", "/t"}, report + SimulationOnly, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.args.back());
    TempDir dir;
    WriteBytes(dir / "GAME.EXE", source);
    WriteBytes(dir / "SEL.MAK", "m1 X 2\r\n");
    RunResult run = RunRelso(dir.path(), row.args);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, row.expected);
    if (row.converted.empty()) {
      EXPECT_EQ(Listing(dir.path()), "GAME.EXE SEL.MAK");
      EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), source);
    } else {
      EXPECT_EQ(Listing(dir.path()), "GAME.BAK GAME.EXE SEL.MAK");
      EXPECT_EQ(ReadBytes(dir / "GAME.BAK"), source);
      EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), row.converted);
    }
  }
}

// Show that only the file's own bytes are compared: a last chunk of one E6
// never pairs with a 42 left in the buffer by the chunk before.
TEST(Conversion, NoMatchWithLeftoverBytes) {
  TempDir dir;
  const std::string source = FileOf(64001, {{0, "\x42\x42\x42\x61\x61"}, {64000, "\xE6"}});
  WriteBytes(dir / "GAME.EXE", source);
  RunResult run = RunRelso(dir.path(), {"GAME.EXE"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, Banner + Progress(6) + Counts(0, 0, 0) + NothingFound);
  EXPECT_EQ(Listing(dir.path()), "GAME.EXE");
  EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), source);
}

// Show that with /l only OUT 42h is converted and methods 2 and 3 report 0.
TEST(Conversion, LowConversion) {
  TempDir dir;
  WriteBytes(dir / "GAME.EXE", Sample);
  RunResult run = RunRelso(dir.path(), {"/l", "GAME.EXE"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, Banner + LowOnly + Progress(1) + Counts(2, 0, 0) + ConvertedInPlace());
  EXPECT_EQ(Listing(dir.path()), "GAME.BAK GAME.EXE");
  EXPECT_EQ(ReadBytes(dir / "GAME.BAK"), Sample);
  EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), "MZ\xCD\x60.\xE6\x61.\xE4\x61.\xCD\x60");
}

// Show that a total of four digits or more stands right after the colon.
TEST(Conversion, WideTotal) {
  std::string source, converted;
  for (int i = 0; i < 500; ++i) {
    source += "\xE6\x42";
    converted += "\xCD\x60";
  }
  source += "\xE6\x61";
  converted += "\xCD\x61";
  TempDir dir;
  WriteBytes(dir / "GAME.EXE", source);
  RunResult run = RunRelso(dir.path(), {"GAME.EXE"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, Banner + Progress(3) +
                            "Metod: 1   Change No. 500\r\n"
                            "Metod: 2   Change No. 1\r\n"
                            "Metod: 3   Change No. 0\r\n"
                            "Total changed bytes:1002\r\n"
                            "\r\n" +
                            ConvertedInPlace());
  EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), converted);
}

// Show that a destination the program cannot create (a directory, here also
// relso!.tmp being a directory in an in-place run) ends the run with
// "Access denied." written over the progress line, and nothing is lost.
TEST(Conversion, DestinationIsADirectory) {
  struct Row {
    std::vector<std::string> args;
    std::string directory;
  };
  const Row rows[] = {{{"GAME.EXE", "OUT"}, "OUT.EXE"}, {{"GAME.EXE", "OUT.EXE"}, "OUT.EXE"}, {{"GAME.EXE"}, "relso!.tmp"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.directory + " " + row.args.back());
    TempDir dir;
    WriteBytes(dir / "GAME.EXE", Sample);
    fs::create_directory(dir / row.directory);
    WriteBytes(dir / row.directory / "inside", "kept");
    RunResult run = RunRelso(dir.path(), row.args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, Banner + Progress(0) + "Access denied.\r\n");
    EXPECT_EQ(Listing(dir.path()), "GAME.EXE " + row.directory);
    EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), Sample);
    EXPECT_EQ(Listing(dir / row.directory), "inside");
    EXPECT_EQ(ReadBytes(dir / row.directory / "inside"), "kept");
  }
}

// Show that a destination named relso!.tmp on the command line survives the
// clean-up that removes a leftover temporary file.
TEST(Conversion, NamedTempDestinationSurvives) {
  struct Row {
    std::string dest;
    std::string bytes;
    std::string expected;
    std::string destBytes;
  };
  const Row rows[] = {
      {"relso!.tmp", Sample, SampleReport + Created("relso!.tmp"), SampleConverted},
      {"./relso!.tmp", Sample, SampleReport + Created("./relso!.tmp"), SampleConverted},
      {"relso!.tmp", "nothing", Banner + Progress(3) + Counts(0, 0, 0) + NothingFound, "nothing"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.dest + " " + row.bytes);
    TempDir dir;
    WriteBytes(dir / "GAME.EXE", row.bytes);
    RunResult run = RunRelso(dir.path(), {"GAME.EXE", row.dest});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, row.expected);
    EXPECT_EQ(Listing(dir.path()), "GAME.EXE relso!.tmp");
    EXPECT_EQ(ReadBytes(dir / "GAME.EXE"), row.bytes);
    EXPECT_EQ(ReadBytes(dir / "relso!.tmp"), row.destBytes);
  }
}

// Show that a name longer than 79 bytes is cut to 79 before anything looks at
// it: the cut source is converted in place and restored, its backup's name
// goes past 79 bytes whole, and a named destination is written under its cut name.
// Names longer than the 79 characters of a DOS path are used whole, never cut
// onto another file: the source, its backup and a destination.
TEST(Conversion, OverLongNames) {
  const std::string stem(79, 'L');
  const std::string name = stem + ".EXE";
  const std::string backup = stem + ".BAK";
  TempDir dir;
  WriteBytes(dir / name, Sample);
  WriteBytes(dir / stem, "another file");

  RunResult convert = RunRelso(dir.path(), {name});
  EXPECT_EQ(convert.exitCode, 0);
  EXPECT_EQ(convert.output, SampleReport + ConvertedInPlace(name, backup));
  EXPECT_EQ(Listing(dir.path()), stem + " " + backup + " " + name);
  EXPECT_EQ(ReadBytes(dir / backup), Sample);
  EXPECT_EQ(ReadBytes(dir / name), SampleConverted);
  EXPECT_EQ(ReadBytes(dir / stem), "another file");

  RunResult restore = RunRelso(dir.path(), {name, "/r"});
  EXPECT_EQ(restore.exitCode, 0);
  EXPECT_EQ(restore.output, Banner + Restored(name, backup));
  EXPECT_EQ(Listing(dir.path()), stem + " " + name);
  EXPECT_EQ(ReadBytes(dir / name), Sample);

  const std::string dest = std::string(83, 'd') + ".EXE";
  RunResult copy = RunRelso(dir.path(), {name, std::string(83, 'd')});
  EXPECT_EQ(copy.exitCode, 0);
  EXPECT_EQ(copy.output, SampleReport + Created(dest));
  EXPECT_EQ(Listing(dir.path()), stem + " " + name + " " + dest);
  EXPECT_EQ(ReadBytes(dir / name), Sample);
  EXPECT_EQ(ReadBytes(dir / dest), SampleConverted);
}
