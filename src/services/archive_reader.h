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

#include "platform/bitmap.h"

enum {
    ARCHIVE_NAME_SIZE = 100,
    ARCHIVE_ENTRY_BYTES = 104,
    ARCHIVE_MAX_ENTRIES = 100,
};

// The most an entry may hold, by the kind its name ends in: more than any file of that kind the
// demo reads could need, so a forged size is refused from the directory and never becomes a file.
// Pictures: the bitmap reader's own file budget (about 64 MB).
const int64_t ARCHIVE_MAX_PICTURE_BYTES = BMP_MAX_FILE_BYTES;
// Sounds: 16-bit WAV of a few seconds (the longest, 3.5 s of mono, is 300 KB); this holds
// 90 s of 16-bit stereo at 48 kHz.
const int64_t ARCHIVE_MAX_SOUND_BYTES = 16 << 20;
// Model and mesh files (.pfc, .fac): text of at most 10000 faces or 65536 vertices and 131072
// triangles (the largest here is 320 KB); this leaves 170 bytes for each line of the largest mesh.
const int64_t ARCHIVE_MAX_MODEL_BYTES = 32 << 20;
// Any other entry: nothing in the demo reads it.
const int64_t ARCHIVE_MAX_OTHER_BYTES = ARCHIVE_MAX_SOUND_BYTES;

// The most the entry of that name may hold: one of the limits above.
int64_t archiveEntryLimit(const char* name);

struct ArchiveEntry {
    char name[ARCHIVE_NAME_SIZE];
    int32_t size;
};

struct ArchiveDirectory {
    int32_t count = 0;
    ArchiveEntry entries[ARCHIVE_MAX_ENTRIES] = {};
    int64_t headerBytes = 0;  // 4 + 104 x count
    int64_t dataBytes = 0;    // sum of the sizes
    const char* problem = nullptr;  // why the directory was refused, in English, for tools
};

// Whether a name may become a file in the unpack directory, as the same file on every system:
// not empty, not "." or "..", no control character, none of / \ : * ? " < > |, no trailing dot
// or blank, not a Windows device name (CON, PRN, AUX, NUL, COM0-9, LPT0-9, CONIN$, CONOUT$, with
// or without an extension), and short enough to leave room for the terminator.
bool isSafeArchiveName(const char* name, size_t length);
// Whether two names are one file where names are told apart without case (Windows): the same
// letters in another case, as Windows-1252 reads them. Equal names do not clash: the later
// entry's contents replace the earlier's everywhere.
bool archiveNamesClash(const char* a, const char* b);

// Parses and checks the count and directory at the start of an archive: every name safe, no two
// that clash, every size within its kind's limit and every entry's data inside the archive.
// `bytes` holds the first `size` bytes of the archive; `archiveSize` is the length of the whole
// file (the data must fit in it). Returns 0 when the directory is sound, -1 (with out->problem
// set) otherwise.
int readArchiveDirectory(const unsigned char* bytes, size_t size, uint64_t archiveSize,
                         ArchiveDirectory* out);
// The same for an archive held whole in memory.
int readArchiveDirectory(const unsigned char* bytes, size_t size, ArchiveDirectory* out);

// Whether entry i is the one its name keeps: the last entry of that name, whose contents the
// unpacking leaves in the file.
bool isKeptArchiveEntry(const ArchiveDirectory& directory, int32_t i);

// Opens an archive and reads its directory; 0 or -1 with *problem set.
int readArchiveFileDirectory(const char* archivePath, ArchiveDirectory* out, std::string* problem);

// Writes every entry of a checked archive into `directory` (with a trailing '/'), reading the
// archive once, in order, a bounded piece at a time. Nothing is written
// unless the whole directory is sound and the file is long enough for it. An output file that
// cannot be created is skipped (its data read past) and noted. Returns 0 when everything was
// written, -1 otherwise; every problem is appended to *problems.
int extractArchive(const char* archivePath, const std::string& directory, ArchiveDirectory* out,
                   std::vector<std::string>* problems);
