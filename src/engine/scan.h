// The scan: finds, numbers and replaces one method's occurrences in a chunk.
#pragma once

#include <cstdint>

#include "engine/methods.h"

// Examines the windows of `method` that start at positions `first` to n - Len
// of bytes[0..n), in increasing order. A window never reaches past n. Every
// occurrence is counted (its change number is the method's new Count), and
// replaced in place unless the method's selection keeps it. Steps the spinner
// once unless the method is switched off. Gives the method's Next.
Method* ScanChunk(Method* method, std::uint8_t* bytes, std::int64_t n, std::int64_t first = 0);

// One step of the progress glyph: - \ | / and round again, each ended by a bare CR.
void Spinner();
