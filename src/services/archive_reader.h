// The archive format and its reader, free of side effects beyond the files it is asked to write:
// shared by the demo's start-up, merivanth-tool and the fuzz target.
//
// Layout (little-endian): int32 entry count, then count entries of 104 bytes (100-byte name with a
// zero terminator, int32 size), then the entries' data concatenated in directory order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum {
    ARCHIVE_NAME_SIZE = 100,
    ARCHIVE_ENTRY_BYTES = 104,
    ARCHIVE_MAX_ENTRIES = 100,
};

struct ArchiveEntry {
    char name[ARCHIVE_NAME_SIZE];
    int32_t size;
};

struct ArchiveDirectory {
    int32_t count = 0;
    ArchiveEntry entries[ARCHIVE_MAX_ENTRIES] = {};
    int64_t headerBytes = 0;  // 4 + 104 x count
    int64_t dataBytes = 0;    // sum of the sizes
    int32_t largestSize = 0;
    const char* problem = nullptr;  // why the directory was refused, in English, for tools
};

// Whether a name may become a file in the unpack directory, on any system: not empty, no '/',
// '\\' or ':', not "." or "..", no trailing dot or blank, not a Windows device name (NUL, AUX,
// CON, PRN, COM1-9, LPT1-9, with or without an extension), and short enough to leave room for
// the terminator.
bool isSafeArchiveName(const char* name, size_t length);

// Parses and checks the count and directory at the start of an archive. `bytes` holds the first
// `size` bytes of the archive; `archiveSize` is the length of the whole file (the data must fit in
// it). Returns 0 when the directory is sound, -1 (with out->problem set) otherwise.
int readArchiveDirectory(const unsigned char* bytes, size_t size, uint64_t archiveSize,
                         ArchiveDirectory* out);
// The same for an archive held whole in memory.
int readArchiveDirectory(const unsigned char* bytes, size_t size, ArchiveDirectory* out);

// Opens an archive and reads its directory; 0 or -1 with *problem set.
int readArchiveFileDirectory(const char* archivePath, ArchiveDirectory* out, std::string* problem);

// Writes every entry of a checked archive into `directory` (with a trailing '/'), reading the
// archive once, in order, through one buffer as large as the largest entry. Nothing is written
// unless the whole directory is sound and the file is long enough for it. An output file that
// cannot be created is skipped (its data read past) and noted. Returns 0 when everything was
// written, -1 otherwise; every problem is appended to *problems.
int extractArchive(const char* archivePath, const std::string& directory, ArchiveDirectory* out,
                   std::vector<std::string>* problems);
