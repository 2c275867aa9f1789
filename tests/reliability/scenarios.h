// The runs the reliability tests put under faults and kills, and the invariant checked after each.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/faulty_os.h"

// Every entry of a directory tree by relative name: a file's bytes (read through
// a link), or a marker for a directory.
using Snapshot = std::map<std::string, std::string>;
inline const std::string DirectoryEntry = "<directory>";
Snapshot TakeSnapshot(const std::filesystem::path& dir);

struct Scenario {
  std::string name;
  std::vector<std::string> args;
  std::string source;
  std::string backup;
  std::string dest;                    // the destination named on the command line, if any
  bool sourceMayChange = false;        // an in-place conversion or a restore
  bool restore = false;
  Snapshot files;                      // the directory before the run
  std::vector<std::string> readOnly;   // entries without write permission
  std::map<std::string, std::string> links;  // symbolic links made in place of files: name, target
  std::map<std::string, std::filesystem::perms> modes;  // permission bits other than the default
  std::string converted;               // what the source's name may hold once the original is safe
};

// A program file of `size` bytes with speaker accesses everywhere, one across each chunk boundary.
std::string ProgramBytes(std::size_t size);
// The file with every occurrence of the three methods replaced.
std::string Converted(std::string bytes);

Scenario InPlace(std::size_t size);
Scenario Restore(std::size_t size);
// In place (also from a folder, under a 79-character name, through a link, with
// the destination a link to the source, over an old relso!.tmp with a source of
// its own mode), destination given, test only, in place with a MAK file that
// leaves nothing to convert, and restore.
std::vector<Scenario> AllScenarios(std::size_t size);

void Populate(const std::filesystem::path& dir, const Scenario& scenario);

// The bytes no run may lose: the source of a conversion, the backup of a restore.
const std::string& OriginalBytes(const Scenario& scenario);

// The original bytes are under the source's name or the backup's; each of the
// two names holds what it held before, the original, nothing, or (the source's,
// once the original is safe under the backup) the converted bytes; every other
// entry but the destination and relso!.tmp is as it was.
void ExpectInvariant(const Scenario& scenario, const Snapshot& after);

// An in-place run that ended (not killed) leaves no relso!.tmp of its own: the
// name is free or holds what it held before the run.
void ExpectNoPartialTemp(const Scenario& scenario, const Snapshot& after);

// The permission bits of every regular file (not through links), by relative name.
using Modes = std::map<std::string, std::filesystem::perms>;
Modes TakeModes(const std::filesystem::path& dir);
// Every file keeps the mode of the file whose bytes it holds: a bystander its
// own, the source's name and the backup's the mode of the source or backup
// their bytes came from (the converted file the source's). A mode changed by a
// run that failed (a delete that made the file writable first) shows here.
void ExpectModes(const Scenario& scenario, const Modes& before, const Snapshot& after, const Modes& modesAfter);

// The line the program prints for a DOS error code.
std::string DosLine(int code);

// A FaultyOs in memory shared with the forked run, so its call counts come back.
class SharedFaultyOs {
 public:
  SharedFaultyOs();
  ~SharedFaultyOs();
  SharedFaultyOs(const SharedFaultyOs&) = delete;
  SharedFaultyOs& operator=(const SharedFaultyOs&) = delete;
  FaultyOs& operator*() { return *os_; }
  FaultyOs* operator->() { return os_; }

 private:
  FaultyOs* os_;
};
