// relso: converts a DOS program's PC-speaker accesses into calls of a Covox sound driver.
#include "driver/driver.h"
#include "platform/platform.h"

int main(int argc, char** argv) { return RunProgram(platform::Arguments(argc, argv)); }
