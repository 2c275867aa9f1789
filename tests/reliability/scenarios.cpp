// The runs the reliability tests put under faults and kills, and the invariant checked after each.
#include "reliability/scenarios.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <new>
#include <random>
#include <set>
#include <stdexcept>

#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The temporary file's name, exempt from the bystander comparison and from the mode check.
const std::string Temp = "relso!.tmp";

// What every scenario has besides its own files: a bystander file and a directory.
Snapshot Bystanders() { return {{"KEEP.DAT", "keep me\r\n"}, {"SUB", DirectoryEntry}}; }

// This scenario's run must leave the source unchanged: `converted` is the source's own bytes and
// sourceMayChange stays false, so the invariant demands that the source keep the original and that
// no backup appear or vanish. InPlace overrides both.
Scenario Conversion(std::string name, std::vector<std::string> args, std::size_t size) {
  Scenario scenario;
  scenario.name = std::move(name);
  scenario.args = std::move(args);
  scenario.source = "GAME.EXE";
  scenario.backup = "GAME.BAK";
  scenario.files = Bystanders();
  scenario.files[scenario.source] = ProgramBytes(size);
  scenario.converted = scenario.files[scenario.source];
  return scenario;
}

}  // namespace

// The fixed seed makes every call with the same size return the same bytes, so a scenario built
// twice, or a converted copy made apart from it, still matches. A quarter of the draws take a byte
// from `hot`.
std::string ProgramBytes(std::size_t size) {
  std::mt19937 random(20240607u);
  static const unsigned char hot[] = {0xE6, 0xE4, 0x42, 0x61};
  std::string bytes(size, '\0');
  for (char& byte : bytes) {
    const unsigned pick = random() % 16;
    byte = static_cast<char>(pick < 4 ? hot[pick] : random() % 256);
  }
  // Each multiple of 64,000 that has a byte after it gets a pair that straddles it. 70,000 bytes
  // get one pair, at 63,999 and 64,000, while 64,001 bytes get none, because boundary + 1 must
  // stay below size.
  for (std::size_t boundary = 64000; boundary + 1 < size; boundary += 64000) {
    bytes[boundary - 1] = '\xE6';
    bytes[boundary] = '\x42';
  }
  return bytes;
}

std::string Converted(std::string bytes) {
  // Each rule has two bytes to match and two to write in their place, and the rules run in this
  // order as separate passes over the whole string.
  static const char* const rules[] = {"\xE6\x42\xCD\x60", "\xE6\x61\xCD\x61", "\xE4\x61\xCD\x62"};
  for (const char* rule : rules)
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
      if (bytes[i] == rule[0] && bytes[i + 1] == rule[1]) {
        bytes[i] = rule[2];
        bytes[i + 1] = rule[3];
      }
  return bytes;
}

Scenario InPlace(std::size_t size) {
  Scenario scenario = Conversion("in place", {"GAME.EXE"}, size);
  scenario.sourceMayChange = true;
  scenario.converted = Converted(scenario.files[scenario.source]);
  return scenario;
}

// The backup holds the original and the read-only source its converted form. `converted` equals
// the source, so the source may keep those bytes or take the original back.
Scenario Restore(std::size_t size) {
  Scenario scenario;
  scenario.name = "restore of a read-only file";
  scenario.args = {"GAME.EXE", "/r"};
  scenario.source = "GAME.EXE";
  scenario.backup = "GAME.BAK";
  scenario.sourceMayChange = true;
  scenario.restore = true;
  scenario.files = Bystanders();
  scenario.files[scenario.backup] = ProgramBytes(size);
  scenario.files[scenario.source] = Converted(scenario.files[scenario.backup]);
  scenario.converted = scenario.files[scenario.source];
  scenario.readOnly = {scenario.source};
  return scenario;
}

std::vector<Scenario> AllScenarios(std::size_t size) {
  std::vector<Scenario> all{InPlace(size)};

  Scenario dest = Conversion("destination given, old relso!.tmp", {"GAME.EXE", "NEW"}, size);
  dest.dest = "NEW.EXE";
  dest.files[Temp] = "left over";
  all.push_back(dest);

  Scenario test = Conversion("test only, read-only relso!.tmp", {"/t", "GAME.EXE"}, size);
  test.files[Temp] = "left over";
  test.readOnly = {Temp};
  all.push_back(test);

  Scenario folder = InPlace(size);
  folder.name = "in place, source in a folder";
  folder.args = {"SUB/GAME.EXE"};
  // Because std::map sorts "SUB" before "SUB/GAME.EXE", Populate makes the folder before it writes
  // into it.
  folder.files["SUB/GAME.EXE"] = folder.files["GAME.EXE"];
  folder.files.erase("GAME.EXE");
  folder.source = "SUB/GAME.EXE";
  folder.backup = "SUB/GAME.BAK";
  all.push_back(folder);

  // The backup's name is four characters longer than the longest argument.
  Scenario longName = InPlace(size);
  longName.name = "in place, 79-character name without extension";
  longName.source = std::string(79, 'L');
  longName.backup = longName.source + ".BAK";
  longName.args = {longName.source};
  longName.files[longName.source] = longName.files["GAME.EXE"];
  longName.files.erase("GAME.EXE");
  all.push_back(longName);

  // The link is renamed to the backup; the file it points to stays as it was.
  Scenario link = InPlace(size);
  link.name = "in place through a symbolic link";
  link.args = {"LINK.EXE"};
  link.source = "LINK.EXE";
  link.backup = "LINK.BAK";
  // These bytes are what TakeSnapshot reads through the link, and Populate makes the link instead
  // of writing them.
  link.files["LINK.EXE"] = link.files["GAME.EXE"];
  link.links["LINK.EXE"] = "GAME.EXE";
  all.push_back(link);

  // The destination is the source under another name: converted in place, never emptied.
  Scenario sameFile = InPlace(size);
  sameFile.name = "destination a link to the source";
  sameFile.args = {"GAME.EXE", "ALSO.EXE"};
  sameFile.dest = "ALSO.EXE";
  sameFile.files["ALSO.EXE"] = sameFile.files["GAME.EXE"];
  sameFile.links["ALSO.EXE"] = "GAME.EXE";
  all.push_back(sameFile);

  // An old relso!.tmp is tested for another run's lock and replaced; the
  // converted file takes the source's mode.
  Scenario oldTemp = InPlace(size);
  oldTemp.name = "in place over an old relso!.tmp, source mode 750";
  oldTemp.files[Temp] = "left over";
  oldTemp.modes[oldTemp.source] = fs::perms(0750);
  all.push_back(oldTemp);

  Scenario mak = Conversion("in place, MAK file leaves nothing to convert", {"GAME.EXE", "QUIET.MAK"}, size);
  // Built with Conversion, so the run must leave the source unchanged and make no backup.
  mak.files["QUIET.MAK"] = "; only method 3\r\nm1 -\r\nm2 -\r\n";
  all.push_back(mak);

  all.push_back(Restore(size));
  return all;
}

void Populate(const fs::path& dir, const Scenario& scenario) {
  for (const auto& [name, bytes] : scenario.files) {
    // A name in `links` becomes a symbolic link whatever its bytes say; those bytes serve only as
    // the expected snapshot.
    if (scenario.links.count(name) != 0)
      fs::create_symlink(scenario.links.at(name), dir / name);
    else if (bytes == DirectoryEntry)
      fs::create_directory(dir / name);
    else
      WriteBytes(dir / name, bytes);
  }
  // Modes and write removal come after every entry is written, and removal comes after modes, so a
  // name in both lists ends up without write permission.
  for (const auto& [name, mode] : scenario.modes) fs::permissions(dir / name, mode);
  for (const std::string& name : scenario.readOnly)
    fs::permissions(dir / name, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

Snapshot TakeSnapshot(const fs::path& dir) {
  Snapshot snapshot;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const std::string name = entry.path().lexically_relative(dir).generic_string();
    std::error_code error;
    // is_directory follows links, so a link to a directory is recorded as a directory, and the
    // iterator does not descend into it, since by default it does not follow directory links.
    const bool directory = entry.is_directory(error);
    // A link that leads nowhere, or round in a circle, holds no bytes at all.
    snapshot[name] = error ? "<unreadable>" : directory ? DirectoryEntry : ReadBytes(entry.path());
  }
  return snapshot;
}

const std::string& OriginalBytes(const Scenario& scenario) {
  return scenario.files.at(scenario.restore ? scenario.backup : scenario.source);
}

void ExpectInvariant(const Scenario& scenario, const Snapshot& after) {
  auto find = [](const Snapshot& snapshot, const std::string& name) -> const std::string* {
    auto entry = snapshot.find(name);
    return entry == snapshot.end() ? nullptr : &entry->second;
  };
  const std::string& original = OriginalBytes(scenario);
  const std::string* source = find(after, scenario.source);
  const std::string* backup = find(after, scenario.backup);
  const bool underSource = source != nullptr && *source == original;
  const bool underBackup = backup != nullptr && *backup == original;
  EXPECT_TRUE(underSource || underBackup) << "the original bytes are under neither name";
  const std::string* oldBackup = find(scenario.files, scenario.backup);
  // The backup's name holds nothing, the original, or exactly what it held before the run, so for
  // an in-place run with no old backup a partial copy fails.
  EXPECT_TRUE(backup == nullptr || underBackup || (oldBackup != nullptr && *backup == *oldBackup))
      << scenario.backup << " holds other bytes";
  const std::string* oldSource = find(scenario.files, scenario.source);
  // A source holding neither the original nor its pre-run bytes passes only as the full converted
  // bytes with the original safe under the backup. A missing source is not checked here, as in the
  // state after the source is renamed to the backup.
  if (source != nullptr && !underSource && !(oldSource != nullptr && *source == *oldSource)) {
    EXPECT_TRUE(underBackup) << scenario.source << " changed while the backup does not hold the original";
    EXPECT_TRUE(*source == scenario.converted) << scenario.source << " holds neither the original nor the converted bytes";
  }
  // For runs that must not touch the source, the source keeps the original, and a backup neither
  // appears nor vanishes.
  if (!scenario.sourceMayChange) {
    EXPECT_TRUE(underSource) << scenario.source << " changed";
    EXPECT_EQ(backup != nullptr, scenario.files.count(scenario.backup) != 0) << scenario.backup;
  }
  // Names from before and after are taken together, so a file that appeared or vanished fails as
  // surely as one that changed.
  std::set<std::string> names;
  for (const auto& [name, bytes] : scenario.files) names.insert(name);
  for (const auto& [name, bytes] : after) names.insert(name);
  for (const std::string& name : names) {
    if (name == scenario.source || name == scenario.backup || name == scenario.dest || name == Temp) continue;
    const std::string* before = find(scenario.files, name);
    const std::string* now = find(after, name);
    EXPECT_TRUE(before != nullptr && now != nullptr && *before == *now) << name << " changed, appeared or vanished";
  }
}

void ExpectNoPartialTemp(const Scenario& scenario, const Snapshot& after) {
  // The check applies only to in-place scenarios. An absent relso!.tmp passes, and a present one
  // passes only with the bytes it held before the run, such as the old-temp scenario's "left
  // over".
  if (!scenario.sourceMayChange || scenario.restore) return;
  const auto now = after.find(Temp);
  const auto before = scenario.files.find(Temp);
  if (now == after.end()) return;
  EXPECT_TRUE(before != scenario.files.end() && now->second == before->second) << "a partial relso!.tmp is left";
}

Modes TakeModes(const fs::path& dir) {
  Modes modes;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    // symlink_status does not follow links, so links and directories get no entry, and a file
    // reached through a link is listed only under its target's name.
    const fs::file_status status = fs::symlink_status(entry.path());
    if (fs::is_regular_file(status)) modes[entry.path().lexically_relative(dir).generic_string()] = status.permissions();
  }
  return modes;
}

void ExpectModes(const Scenario& scenario, const Modes& before, const Snapshot& after, const Modes& modesAfter) {
  for (const auto& [name, mode] : modesAfter) {
    if (name == scenario.dest || name == Temp) continue;
    std::string from = name;
    if (name == scenario.source || name == scenario.backup) {
      // Bytes the backup held before came from the backup; all others (the
      // original or the converted bytes of the source) from the source.
      const auto backup = scenario.files.find(scenario.backup);
      // Example: after a restore, the source's name holding the backup's bytes must carry the
      // backup's old mode, while converted bytes under either name must carry the source's.
      const bool backupBytes = backup != scenario.files.end() && after.at(name) == backup->second;
      from = backupBytes ? scenario.backup : scenario.source;
    }
    const auto expected = before.find(from);
    if (expected == before.end()) continue;  // the source through a link: its target's mode is checked by name
    EXPECT_EQ(mode, expected->second) << name << " holds the bytes of " << from << " with another mode";
  }
}

std::string DosLine(int code) {
  switch (code) {
    case 2: return "File not found.\r\n";
    case 5: return "Access denied.\r\n";
    default: {
      std::string number = std::to_string(code);
      // Other codes are right-aligned in three places: 3 gives "Error No:   3", 123 gives "Error
      // No: 123", and 1234 is printed without padding.
      return "Error No: " + std::string(number.size() < 3 ? 3 - number.size() : 0, ' ') + number + "\r\n";
    }
  }
}

SharedFaultyOs::SharedFaultyOs() {
  // MAP_SHARED makes the forked child's writes to the FaultyOs, such as its call counts, visible
  // to the parent. A throw here leaves nothing to unmap.
  void* memory = mmap(nullptr, sizeof(FaultyOs), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::runtime_error("mmap");
  os_ = new (memory) FaultyOs;
}

SharedFaultyOs::~SharedFaultyOs() {
  // The object was built with placement new, so its destructor must be called explicitly before
  // the memory is unmapped.
  os_->~FaultyOs();
  munmap(os_, sizeof(FaultyOs));
}
