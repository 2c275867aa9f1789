// File services: every file access of the converter, each failure final.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/platform.h"

// The one name of an open file, everywhere above the OS layer too.
using platform::FileHandle;

// True when a regular file (a read-only, hidden or system one too) has exactly
// this name, * and ? being ordinary characters; sets LastFoundSize. False is silent.
bool FileExists(const std::string& name);
std::int64_t LastFoundSize();

// Each of these either succeeds or ends the program through DosFailure.
FileHandle OpenSource(const std::string& name);
// Creates the destination with the permission bits of `model` (the open
// source), the umask applying, or empties an existing regular file, and holds
// its lock until it is closed: a file another run holds is refused ("Access
// denied.") and left as it was, and so is anything else of that name.
FileHandle CreateDest(const std::string& name, FileHandle model);
// The temporary file of an in-place run. When another run holds a file of that
// name, the run is refused ("Access denied.") and that file left alone.
// Otherwise any entry of the name that is not a directory goes (a link itself,
// never what it leads to), and the file is created new, with the permissions
// and, where allowed, the owner of `model`, and locked. It stays open and
// locked as Program.HeldTemp until it is put in place or deleted.
FileHandle CreateFresh(const std::string& name, FileHandle model);
void ReadBlock(FileHandle handle, std::size_t count, void* buffer);
// A read and a write that hand their DOS error code back instead of ending
// the program; `done` is how many bytes moved, also when they failed.
int TryReadBlock(FileHandle handle, std::size_t count, void* buffer, std::size_t& done);
int TryWriteBlock(FileHandle handle, std::size_t count, const void* buffer, std::size_t& done);
// Reads what is there, up to `count` bytes; 0 at the end of the file.
std::size_t ReadAvailable(FileHandle handle, std::size_t count, void* buffer);
// The file has no byte left to read: one that grew is treated like one that
// shrank (code 30).
void ExpectEndOfFile(FileHandle handle);
void WriteBlock(FileHandle handle, std::size_t count, const void* buffer);
// What was written reaches stable storage; the file stays open.
void CommitFile(FileHandle handle);
// A written file reaches stable storage before it is closed.
void CloseHandle(FileHandle handle);
void RenameFile(const std::string& oldName, const std::string& newName);
// A rename that hands its DOS error code back instead of ending the program.
int TryRenameFile(const std::string& oldName, const std::string& newName);
// The renames in the directory that holds the name survive a power loss, as
// far as it can be had: the renames are done, so a directory that cannot be
// flushed (one this process may not read) does not make the run fail.
void FlushDirectoryOf(const std::string& name);
// Deletes the entry; a mode or attribute changes only where the OS needs it,
// only on that very file, and never stays changed when the delete fails.
void DeleteFile(const std::string& name);

// True when the name itself leads to the open file.
bool LeadsTo(const std::string& name, FileHandle handle);
// True when another run holds the lock on the file of that name.
bool HeldByAnotherRun(const std::string& name);
// Closes a file this run holds (Program.HeldTemp or Program.HeldDest) and
// lets go of it: the handle becomes -1.
void CloseHeld(int& held);

// True when the two names are written alike or lead to one existing file
// (a link, another spelling of the path, letter case where the OS ignores it).
bool SameFile(const std::string& first, const std::string& second);

// Free bytes of the current drive; -1 when the drive cannot tell.
std::int64_t CurrentDriveFreeSpace();

// Prints the line for a DOS error code and ends the program with exit code 1.
[[noreturn]] void DosFailure(int code);
