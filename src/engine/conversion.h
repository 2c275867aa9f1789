// The conversion run: pre-flight checks, the pass over the file, the MAK file and the report.
#pragma once

#include <cstddef>
#include <cstdint>

#include "fileio/fileio.h"

inline constexpr std::int64_t ChunkSize = 64000;
// Chunks read and written at once where the file is that large: 256,000 bytes.
inline constexpr std::int64_t ChunksPerTransfer = 4;

// Refuses the run (exit code 1) when the backup exists or the drive is too full.
void PreflightChecks();
// Reads the source chunk by chunk, scans each chunk with every method and,
// unless testing, writes it to the destination.
void ConversionPass();
// The pass over an open source of `size` bytes, in chunks of `chunk` bytes,
// `perTransfer` chunks read and written at once; `dest` is negative in a
// test-only run.
void PassChunks(FileHandle source, FileHandle dest, std::int64_t size, std::int64_t chunk,
                std::int64_t perTransfer = ChunksPerTransfer);
// The bytes the pass takes for a file of `size` bytes: one transfer (never
// more than the file), the held-back bytes before it and room to align it.
std::size_t PassBufferSize(std::int64_t size, std::int64_t chunk, std::int64_t perTransfer, std::int64_t longest);
// Applies the MAK file's entries to the methods.
void ReadMakFile();
// Prints the counts and the outcome, finishes an in-place run, frees the methods.
void ReportResults();
