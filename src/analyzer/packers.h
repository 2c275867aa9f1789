// Recognises the common executable packers by their signatures and the shape of their unpacking stubs.
#pragma once

#include <string>

#include "analyzer/image.h"

namespace analyzer {

// The packer's name ("LZEXE", "PKLITE", "EXEPACK", "DIET", "UPX"), empty when none is recognised.
std::string DetectPacker(const ProgramImage& image);

}  // namespace analyzer
