// relso: converts a DOS program's PC-speaker accesses into calls of a Covox sound driver.
#include "driver/driver.h"
#include "platform/platform.h"

#ifdef _WIN32
// Windows hands the command line over in UTF-16: no name is replaced by a
// look-alike of the ANSI code page.
int wmain(int argc, wchar_t** argv) {
  platform::PrepareProcess();
  return RunProgram(platform::Arguments(argc, argv));
}
#else
int main(int argc, char** argv) {
  platform::PrepareProcess();
  return RunProgram(platform::Arguments(argc, argv));
}
#endif
