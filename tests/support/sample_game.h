// A small program file with two OUT 42h, one OUT 61h and one IN 61h, and what a run makes of it.
#pragma once

#include <string>

#include "support/expected_text.h"

inline const std::string Sample = "MZ\xE6\x42.\xE6\x61.\xE4\x61.\xE6\x42";
inline const std::string SampleConverted = "MZ\xCD\x60.\xCD\x61.\xCD\x62.\xCD\x60";

// A whole run of Sample up to its ending: banner, progress of one chunk, counts.
inline const std::string SampleReport = Banner + Progress(3) + Counts(2, 1, 1);
