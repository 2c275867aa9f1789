// Windows test programs: files opened without a mode letter are binary.
#include <fcntl.h>
#include <stdlib.h>

namespace {

// GoogleTest reads captured standard output back through fopen(name, "r"); in
// the default text mode every CR LF the converter wrote would come back as LF.
const bool binaryMode = (_fmode = _O_BINARY, true);

}  // namespace
