// How the program ends: a temporary file the run still holds goes first.
//
// Kept apart from the helpers that call it, so that the fuzz targets can put
// their own ending in its place at link time.
#include <cstdlib>
#include <string>

#include "platform/platform.h"
#include "program.h"

namespace {

// Deletes the temporary file the run holds, if its name still leads to it.
void DropHeldTemp() {
  if (Program.HeldTemp < 0) return;
  const int handle = Program.HeldTemp;
  Program.HeldTemp = -1;
  platform::Services& os = platform::Os();
  const std::string temp(TempName);
  if (os.IsOpenFile(temp, handle)) os.Delete(temp);
  os.Close(handle);
}

}  // namespace

void EndProgram(int code) {
  DropHeldTemp();
  std::exit(code);
}

