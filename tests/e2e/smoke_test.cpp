// Show that the converter turns the sample tune in place and keeps its backup.
#include <gtest/gtest.h>

#include "support/run_relso.h"
#include "support/temp_dir.h"

TEST(Smoke, ConvertsTheSampleInPlace) {
  TempDir dir;
  const std::string original = ReadBytes(std::filesystem::path(RELSO_SAMPLES) / "TUNE.COM");
  WriteBytes(dir / "TUNE.COM", original);

  RunResult run = RunRelso(dir.path(), {"TUNE.COM"});

  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output, Banner +
                            "  Runing...\r-\r\\\r|\r"
                            "Metod: 1   Change No. 2\r\n"
                            "Metod: 2   Change No. 2\r\n"
                            "Metod: 3   Change No. 2\r\n"
                            "Total changed bytes:  12\r\n"
                            "\r\n"
                            "Renaming sourcefile:  TUNE.COM to  TUNE.BAK\r\n"
                            "Creating newfile:   TUNE.COM\r\n"
                            "File successfully converted!\r\n"
                            "\r\n"
                            "Remember! Always first run  VUNTA.COM \r\n");
  EXPECT_EQ(Listing(dir.path()), "TUNE.BAK TUNE.COM");
  EXPECT_EQ(ReadBytes(dir / "TUNE.BAK"), original);
  std::string expected = original;
  for (std::size_t i = 0; i + 1 < expected.size(); ++i) {
    const std::string pair = expected.substr(i, 2);
    if (pair == "\xE6\x42") expected.replace(i, 2, "\xCD\x60");
    if (pair == "\xE6\x61") expected.replace(i, 2, "\xCD\x61");
    if (pair == "\xE4\x61") expected.replace(i, 2, "\xCD\x62");
  }
  EXPECT_EQ(ReadBytes(dir / "TUNE.COM"), expected);
}
