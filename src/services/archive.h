// The data archive: unpacked at start-up into a directory private to this run, which becomes the
// current directory, and deleted again by quitDemo.
#pragma once

#include <cstdint>
#include <string>

#include "services/archive_reader.h"

// The directory of the last archive unpacked; deleteUnpackedFiles works from it.
extern int32_t archiveEntryCount;
extern ArchiveEntry archiveEntries[ARCHIVE_MAX_ENTRIES];

// Unpacks every entry into the run's private directory (made on first need, made again if it was
// removed) and makes that directory current. 0, or -1 after one "Error de puta madre" box (and a
// line on standard error for each problem); a refused archive writes nothing.
int unpackArchive(const char* archivePath);
// Starts unpacking the archive into the private directory on a thread of its own, ahead of
// the start-up: unpackArchive with the same path then waits for it instead of unpacking again,
// and reports what it met. Without that call, deleteUnpackedFiles removes what it wrote.
void prepareUnpack(const std::string& archivePath);
// Waits for the unpacking prepareUnpack started, from any thread; its directory (with the
// trailing '/') when it wrote every file, else "" (also when none was started).
std::string waitForUnpackAhead();
// Whether the last unpackArchive took the unpacking prepareUnpack started, every file written:
// then the files read from waitForUnpackAhead's directory are the start-up's own.
bool unpackedAhead();
// Deletes every unpacked file and then the private directory; harmless when called again.
void deleteUnpackedFiles();
// The run's private directory with a trailing '/', or "" while none has been made.
const std::string& unpackDirectory();

// Finds a data file in the current directory, else beside the executable, else in
// ../share/merivanth/ relative to the executable, else in the data directory the build was
// configured for. Returns its absolute path, or "" when it is in none of them.
std::string resolveArchivePath(const char* name);
