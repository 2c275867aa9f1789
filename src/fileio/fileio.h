// File services: every file access of the converter, each failure final.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/platform.h"

// The one name of an open file, everywhere above the OS layer too.
using platform::FileHandle;

// True when an ordinary, read-only, hidden or system file matches the name
// (* and ? allowed in its last part); sets LastFoundSize. False is silent.
bool FileExists(const std::string& name);
std::int64_t LastFoundSize();

// Each of these either succeeds or ends the program through DosFailure.
FileHandle OpenSource(const std::string& name);
FileHandle CreateDest(const std::string& name);
// Creates the file as a new one, first removing any entry of that name that
// is not a directory, so an old link can never lead the output elsewhere.
FileHandle CreateFresh(const std::string& name);
void ReadBlock(FileHandle handle, std::size_t count, void* buffer);
// Reads what is there, up to `count` bytes; 0 at the end of the file.
std::size_t ReadAvailable(FileHandle handle, std::size_t count, void* buffer);
void WriteBlock(FileHandle handle, std::size_t count, const void* buffer);
// A written file reaches stable storage before it is closed.
void CloseHandle(FileHandle handle);
void RenameFile(const std::string& oldName, const std::string& newName);
// A rename that hands its DOS error code back instead of ending the program.
int TryRenameFile(const std::string& oldName, const std::string& newName);
// Clears a read-only attribute first.
void DeleteFile(const std::string& name);

// True when the two names are written alike or lead to one existing file
// (a link, another spelling of the path, letter case where the OS ignores it).
bool SameFile(const std::string& first, const std::string& second);

// Free bytes of the current drive; -1 when the drive cannot tell.
std::int64_t CurrentDriveFreeSpace();

// Prints the line for a DOS error code and ends the program with exit code 1.
[[noreturn]] void DosFailure(int code);
