#include "services/archive_reader.h"

#include <cstdio>
#include <cstring>

#include "platform/files.h"

namespace {

int32_t readInt32(const unsigned char* p) {
    uint32_t value = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return int32_t(value);
}

int refuse(ArchiveDirectory* out, const char* problem) {
    out->problem = problem;
    return -1;
}

// The file's length, leaving the position at the start; -1 when it cannot be told.
int64_t fileLength(FILE* file) {
    if (fseek(file, 0, SEEK_END) != 0) return -1;
    long length = ftell(file);
    if (length < 0 || fseek(file, 0, SEEK_SET) != 0) return -1;
    return length;
}

}  // namespace

namespace {

// Windows-1252's upper case: ASCII, the accented Latin-1 letters and the four of 0x80 to 0x9F.
unsigned char upper(char letter) {
    unsigned char c = static_cast<unsigned char>(letter);
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
    switch (c) {
    case 0x9A: return 0x8A;  // s caron
    case 0x9C: return 0x8C;  // oe
    case 0x9E: return 0x8E;  // z caron
    case 0xFF: return 0x9F;  // y diaeresis
    default: return c;
    }
}

bool isPortNumber(unsigned char c) {
    return (c >= '0' && c <= '9') || c == 0xB9 || c == 0xB2 || c == 0xB3;  // and superscripts 1 2 3
}

// A name Windows takes for a device whatever its extension: CON, PRN, AUX, NUL, CONIN$,
// CONOUT$, COM0 to COM9 and LPT0 to LPT9 ("nul.txt" and "Com1.bmp" too).
bool isWindowsDeviceName(const char* name, size_t length) {
    size_t stem = 0;
    while (stem < length && name[stem] != '.') stem++;
    while (stem > 0 && name[stem - 1] == ' ') stem--;  // "NUL .txt" is NUL as well
    char word[8] = {};
    if (stem < 3 || stem >= sizeof word) return false;
    for (size_t i = 0; i < stem; i++) word[i] = static_cast<char>(upper(name[i]));
    static const char* const devices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (const char* device : devices) {
        if (strcmp(word, device) == 0) return true;
    }
    bool port = strncmp(word, "COM", 3) == 0 || strncmp(word, "LPT", 3) == 0;
    return port && stem == 4 && isPortNumber(static_cast<unsigned char>(word[3]));
}

// What Windows cannot have in a name: the control characters and its separators and wildcards.
bool isForbiddenInName(unsigned char c) {
    return c < 0x20 || c == 0x7F || strchr("/\\:*?\"<>|", c) != nullptr;
}

// Which of the limits an entry's name ending gives it, without regard to case.
struct KindLimit {
    const char* ending;
    int64_t limit;
};
const KindLimit kindLimits[] = {
    {".bmp", ARCHIVE_MAX_PICTURE_BYTES},
    {".wav", ARCHIVE_MAX_SOUND_BYTES},
    {".pfc", ARCHIVE_MAX_MODEL_BYTES},
    {".fac", ARCHIVE_MAX_MODEL_BYTES},
};

}  // namespace

int64_t archiveEntryLimit(const char* name) {
    size_t length = strlen(name);
    for (const KindLimit& kind : kindLimits) {
        size_t ending = strlen(kind.ending);
        if (length < ending) continue;
        bool same = true;
        for (size_t i = 0; i < ending; i++) {
            same = same && upper(name[length - ending + i]) == upper(kind.ending[i]);
        }
        if (same) return kind.limit;
    }
    return ARCHIVE_MAX_OTHER_BYTES;
}

// The same rules on every system, so an archive that unpacks here unpacks on Windows as the same
// files: no drive ("C:evil") or stream (":x"), no device, nothing Windows cannot create, and
// nothing it would quietly change (a trailing dot or blank, which it drops).
bool isSafeArchiveName(const char* name, size_t length) {
    if (length == 0 || length >= ARCHIVE_NAME_SIZE) return false;
    if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) return false;
    for (size_t i = 0; i < length; i++) {
        if (isForbiddenInName(static_cast<unsigned char>(name[i]))) return false;
    }
    if (name[length - 1] == '.' || name[length - 1] == ' ') return false;
    return !isWindowsDeviceName(name, length);
}

bool archiveNamesClash(const char* a, const char* b) {
    if (strcmp(a, b) == 0) return false;
    for (;; a++, b++) {
        if (upper(*a) != upper(*b)) return false;
        if (*a == '\0') return true;
    }
}

int readArchiveDirectory(const unsigned char* bytes, size_t size, uint64_t archiveSize,
                         ArchiveDirectory* out) {
    out->count = 0;
    out->headerBytes = 0;
    out->dataBytes = 0;
    out->problem = nullptr;
    if (size > archiveSize) size = size_t(archiveSize);
    if (size < 4) return refuse(out, "too short for the entry count");
    int32_t count = readInt32(bytes);
    if (count < 0) return refuse(out, "negative entry count");
    if (count > ARCHIVE_MAX_ENTRIES) return refuse(out, "more than 100 entries");
    int64_t headerBytes = 4 + int64_t(ARCHIVE_ENTRY_BYTES) * count;
    if (uint64_t(headerBytes) > size) return refuse(out, "directory cut short");

    int64_t dataBytes = 0;
    for (int32_t i = 0; i < count; i++) {
        const unsigned char* record = bytes + 4 + size_t(ARCHIVE_ENTRY_BYTES) * i;
        ArchiveEntry& entry = out->entries[i];
        memcpy(entry.name, record, ARCHIVE_NAME_SIZE);
        const void* terminator = memchr(entry.name, '\0', ARCHIVE_NAME_SIZE);
        if (terminator == nullptr) return refuse(out, "entry name without terminator");
        size_t length = size_t(static_cast<const char*>(terminator) - entry.name);
        if (!isSafeArchiveName(entry.name, length)) return refuse(out, "unsafe entry name");
        for (int32_t earlier = 0; earlier < i; earlier++) {
            if (archiveNamesClash(out->entries[earlier].name, entry.name)) {
                return refuse(out, "entry names that differ only in case");
            }
        }
        entry.size = readInt32(record + ARCHIVE_NAME_SIZE);
        if (entry.size < 0) return refuse(out, "negative entry size");
        if (entry.size > archiveEntryLimit(entry.name)) {
            return refuse(out, "entry larger than any file of its kind");
        }
        dataBytes += entry.size;
        if (uint64_t(headerBytes + dataBytes) > archiveSize) return refuse(out, "data cut short");
    }

    out->count = count;
    out->headerBytes = headerBytes;
    out->dataBytes = dataBytes;
    return 0;
}

int readArchiveDirectory(const unsigned char* bytes, size_t size, ArchiveDirectory* out) {
    return readArchiveDirectory(bytes, size, size, out);
}

bool isKeptArchiveEntry(const ArchiveDirectory& directory, int32_t i) {
    for (int32_t later = i + 1; later < directory.count; later++) {
        if (strcmp(directory.entries[later].name, directory.entries[i].name) == 0) return false;
    }
    return true;
}

namespace {

// Reads the directory from an open archive, leaving the position at the start of the data.
int readDirectoryFrom(FILE* file, ArchiveDirectory* out, std::string* problem) {
    int64_t length = fileLength(file);
    if (length < 0) {
        *problem = "cannot tell the archive's length";
        return -1;
    }
    unsigned char header[4 + ARCHIVE_ENTRY_BYTES * ARCHIVE_MAX_ENTRIES];
    size_t wanted = sizeof header;
    if (uint64_t(length) < wanted) wanted = size_t(length);
    size_t got = fread(header, 1, wanted, file);
    if (readArchiveDirectory(header, got, uint64_t(length), out) != 0) {
        *problem = out->problem;
        return -1;
    }
    if (fseek(file, long(out->headerBytes), SEEK_SET) != 0) {
        *problem = "cannot seek to the data";
        return -1;
    }
    return 0;
}

}  // namespace

namespace {

// How much of an entry is copied at a time.
const size_t copyPieceBytes = 1 << 16;

// The most a directory can describe: every entry as large as the largest kind may be.
const int64_t maxArchiveBytes = 4 + int64_t(ARCHIVE_ENTRY_BYTES) * ARCHIVE_MAX_ENTRIES +
                                int64_t(ARCHIVE_MAX_ENTRIES) * ARCHIVE_MAX_PICTURE_BYTES;

// Only a regular file is an archive: a FIFO or a device would be waited on or read forever.
FILE* openArchive(const char* archivePath, std::string* problem) {
    std::string why;
    FILE* file =
        archivePath ? platformOpenRegularFile(archivePath, maxArchiveBytes, &why) : nullptr;
    if (file == nullptr) {
        *problem = why == "cannot be opened" || why.empty()
                       ? std::string("cannot open ") + (archivePath ? archivePath : "")
                       : why;
    }
    return file;
}

}  // namespace

int readArchiveFileDirectory(const char* archivePath, ArchiveDirectory* out, std::string* problem) {
    FILE* file = openArchive(archivePath, problem);
    if (file == nullptr) return -1;
    int result = readDirectoryFrom(file, out, problem);
    fclose(file);
    return result;
}

int extractArchive(const char* archivePath, const std::string& directory, ArchiveDirectory* out,
                   std::vector<std::string>* problems) {
    std::string problem;
    FILE* archive = openArchive(archivePath, &problem);
    if (archive == nullptr) {
        problems->push_back(problem);
        return -1;
    }
    if (readDirectoryFrom(archive, out, &problem) != 0) {
        problems->push_back(problem);
        fclose(archive);
        return -1;
    }
    std::vector<unsigned char> buffer(copyPieceBytes);
    int result = 0;
    for (int32_t i = 0; i < out->count; i++) {
        const ArchiveEntry& entry = out->entries[i];
        std::string path = directory + entry.name;
        // Never through a link planted in the directory, nor into a FIFO or a device there.
        FILE* output = platformOpenOutputFile(path);
        if (output == nullptr) {
            problems->push_back("cannot create " + path);
            result = -1;
        }
        // Copied a piece at a time: no entry is ever held whole. Data for a file that could not
        // be made is still read past, so that the later entries stay in step.
        bool written = true;
        size_t left = size_t(entry.size);
        while (left > 0) {
            size_t piece = left < buffer.size() ? left : buffer.size();
            if (fread(buffer.data(), 1, piece, archive) != piece) break;
            if (output && written) written = fwrite(buffer.data(), 1, piece, output) == piece;
            left -= piece;
        }
        if (output && (fclose(output) != 0 || !written)) {
            problems->push_back("cannot write " + path);
            result = -1;
        }
        if (left > 0) {
            problems->push_back("archive changed while being read");
            result = -1;
            break;
        }
    }
    fclose(archive);
    return result;
}
