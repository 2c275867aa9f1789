// The conversion run: pre-flight checks, the pass over the file, the MAK file and the report.
#pragma once

#include <cstddef>
#include <cstdint>

#include "fileio/fileio.h"

inline constexpr std::int64_t ChunkSize = 64000;
inline constexpr std::size_t ConversionBufferSize = 64050;

// Refuses the run (exit code 1) when the backup exists or the drive is too full.
void PreflightChecks();
// Reads the source chunk by chunk, scans each chunk with every method and,
// unless testing, writes it to the destination.
void ConversionPass();
// The pass over an open source of `size` bytes, in chunks of `chunk` bytes;
// `dest` is negative in a test-only run.
void PassChunks(FileHandle source, FileHandle dest, std::int64_t size, std::int64_t chunk);
// Applies the MAK file's entries to the methods.
void ReadMakFile();
// Prints the counts and the outcome, finishes an in-place run, frees the methods.
void ReportResults();
