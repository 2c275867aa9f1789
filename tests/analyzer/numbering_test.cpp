// relso-scan's numbers are relso's: each (method, Change No.) it shows is the occurrence relso converts for that number.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "scan_support.h"

namespace {

// A 200,000-byte file with occurrences before, across and after the
// converter's 64,000-byte chunk edges.
std::string EdgeFile() {
  std::string file(200000, '\x90');
  const struct {
    std::size_t at;
    const char* pair;
  } places[] = {{10, "\xE6\x42"},     {63990, "\xE4\x61"}, {63999, "\xE6\x42"}, {64001, "\xE6\x61"},
                {127998, "\xE6\x61"}, {127999 + 2, "\xE4\x61"}, {128010, "\xE6\x42"}, {191999, "\xE4\x61"},
                {192000 + 1, "\xE6\x61"}, {199998, "\xE6\x42"}};
  for (const auto& place : places) file.replace(place.at, 2, place.pair, 2);
  return file;
}

TEST(Numbering, EachShownNumberIsTheOccurrenceRelsoConverts) {
  TempDir dir;
  const std::string original = EdgeFile();
  WriteBytes(dir / "BIG.EXE", original);
  const RunResult scan = RunBinary(dir.path(), ScanBinary, {"--json", "BIG.EXE"});
  ASSERT_EQ(scan.exitCode, 0) << scan.errors;
  const auto report = nlohmann::json::parse(scan.output);
  ASSERT_EQ(report["occurrences"].size(), 10u);
  for (const auto& occurrence : report["occurrences"]) {
    const int method = occurrence["method"];
    const std::int64_t number = occurrence["change_number"];
    const std::int64_t offset = occurrence["offset"];
    SCOPED_TRACE("m" + std::to_string(method) + " No. " + std::to_string(number));
    // The other methods list only 0, which names no occurrence: they count, so relso writes its file.
    std::string mak;
    for (int m = 1; m <= 3; ++m)
      mak += "m" + std::to_string(m) + " X " + (m == method ? std::to_string(number) : std::string("0")) + "\r\n";
    WriteBytes(dir / "ONE.MAK", mak);
    std::filesystem::remove(dir / "NEW.EXE");
    const RunResult relso = RunBinary(dir.path(), RelsoBinary, {"BIG.EXE", "NEW.EXE", "ONE.MAK"});
    ASSERT_EQ(relso.exitCode, 0) << relso.output;
    const std::string converted = std::filesystem::exists(dir / "NEW.EXE") ? ReadBytes(dir / "NEW.EXE") : original;
    std::vector<std::int64_t> changed;
    for (std::size_t i = 0; i < original.size(); ++i)
      if (original[i] != converted[i]) changed.push_back(static_cast<std::int64_t>(i));
    // Method 2's replacement keeps the second byte (61h).
    const std::vector<std::int64_t> expected =
        method == 2 ? std::vector<std::int64_t>{offset} : std::vector<std::int64_t>{offset, offset + 1};
    EXPECT_EQ(changed, expected);
  }
}

}  // namespace
