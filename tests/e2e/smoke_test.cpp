// Show that the converter turns the sample tune in place, keeps its backup, and puts the original back with /r.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/expected_text.h"
#include "support/run_relso.h"
#include "support/temp_dir.h"

TEST(Smoke, TheSampleConvertsInPlaceAndRestores) {
  TempDir dir;
  // The sample is copied into the fresh directory, so the run converts and renames only this copy.
  const std::string original = ReadBytes(std::filesystem::path(RELSO_SAMPLES) / "TUNE.COM");
  WriteBytes(dir / "TUNE.COM", original);

  RunResult convert = RunRelso(dir.path(), {"TUNE.COM"});
  EXPECT_EQ(convert.exitCode, 0);
  EXPECT_EQ(convert.output, Banner + Progress(3) + Counts(2, 2, 2) + ConvertedInPlace("TUNE.COM", "TUNE.BAK"));
  EXPECT_EQ(Listing(dir.path()), "TUNE.BAK TUNE.COM");
  EXPECT_EQ(ReadBytes(dir / "TUNE.BAK"), original);
  std::string expected = original;
  // The expected bytes come from a left-to-right scan: pair is read before any replace, so at most
  // one if fires, and a written second byte (60h, 61h, 62h) never starts another pair.
  for (std::size_t i = 0; i + 1 < expected.size(); ++i) {
    const std::string pair = expected.substr(i, 2);
    if (pair == "\xE6\x42") expected.replace(i, 2, "\xCD\x60");
    if (pair == "\xE6\x61") expected.replace(i, 2, "\xCD\x61");
    if (pair == "\xE4\x61") expected.replace(i, 2, "\xCD\x62");
  }
  EXPECT_EQ(ReadBytes(dir / "TUNE.COM"), expected);

  RunResult restore = RunRelso(dir.path(), {"TUNE.COM", "/r"});
  EXPECT_EQ(restore.exitCode, 0);
  EXPECT_EQ(restore.output, Banner + Restored("TUNE.COM", "TUNE.BAK"));
  // The backup is gone because a restore deletes the converted file and renames the backup into
  // its place.
  EXPECT_EQ(Listing(dir.path()), "TUNE.COM");
  EXPECT_EQ(ReadBytes(dir / "TUNE.COM"), original);

  // The first restore renamed TUNE.BAK away, so a second one finds no backup and must leave
  // TUNE.COM as restored.
  RunResult again = RunRelso(dir.path(), {"TUNE.COM", "/r"});
  EXPECT_EQ(again.exitCode, 1);
  EXPECT_EQ(again.output, Banner + "Error:  Can't find bakfile: TUNE.BAK , ReConversion impossible\r\nHalting!\r\n");
  EXPECT_EQ(Listing(dir.path()), "TUNE.COM");
  EXPECT_EQ(ReadBytes(dir / "TUNE.COM"), original);
}
