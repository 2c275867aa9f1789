// The scan: finds, numbers and replaces the methods' occurrences, one method over a chunk or all in one pass; the spinner.
#pragma once

#include <cstdint>

#include "engine/methods.h"

// Examines the windows of `method` that start at positions `first` to n - Len
// of bytes[0..n), in increasing order. A window never reaches past n. Every
// occurrence is counted (its change number is the method's new Count), and
// replaced in place unless the method's selection keeps it. Steps the spinner
// once unless the method is switched off. Gives the method's Next.
Method* ScanChunk(Method* method, std::uint8_t* bytes, std::int64_t n, std::int64_t first = 0);

// ScanChunk without its spinner step.
Method* ScanWindows(Method* method, std::uint8_t* bytes, std::int64_t n, std::int64_t first = 0);

// True when every method of the list that is not switched off can be served
// by one pass of ScanAllAtOnce: there is at most one such method, or they are
// two-byte methods whose occurrences can never touch, so that no replacement
// of one changes what another finds (true of the three built-in methods).
// Then the order of the methods and the chunk boundaries cannot change a
// result, and a whole transfer of several chunks is scanned at once.
bool OnePassFits(const Method* list);

// For a list that OnePassFits: what ScanWindows on every method of the list,
// in list order, gives (counts, selection, SelectSense), in one pass over
// bytes[0..n) for all of them. Windows that lie wholly in the first `held`
// bytes are left out: they were examined before. No spinner step.
void ScanAllAtOnce(Method* list, std::uint8_t* bytes, std::int64_t n, std::int64_t held = 0);

// The methods of the list that are not switched off: each steps the spinner once a chunk.
int ActiveMethods(const Method* list);
// One step of the progress glyph: - \ | / and round again, each ended by a bare CR.
void Spinner();
// `count` steps of the spinner, written to the console at once.
void SpinnerSteps(std::int64_t count);
