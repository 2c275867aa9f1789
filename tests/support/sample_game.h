// A small program file with two OUT 42h, one OUT 61h and one IN 61h, and what a run makes of it.
#pragma once

#include <string>

#include "support/run_relso.h"

inline const std::string Sample = "MZ\xE6\x42.\xE6\x61.\xE4\x61.\xE6\x42";
inline const std::string SampleConverted = "MZ\xCD\x60.\xCD\x61.\xCD\x62.\xCD\x60";

// The counts and total a run of Sample reports, before its outcome lines.
inline const std::string SampleCounts =
    "Metod: 1   Change No. 2\r\n"
    "Metod: 2   Change No. 1\r\n"
    "Metod: 3   Change No. 1\r\n"
    "Total changed bytes:   8\r\n"
    "\r\n";

// A whole run of Sample up to its outcome lines: banner, progress of one chunk, counts.
inline const std::string SampleReport = Banner + "  Runing...\r-\r\\\r|\r" + SampleCounts;
