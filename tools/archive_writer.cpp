/*
 * Packs files into one block: a 4-byte count, a table of fixed-size records, then the contents
 * back to back in the same order. writeArchive checks the list, names and destination and loads
 * the inputs into memory before it creates its output, so a refusal up to that point leaves the
 * disk untouched. The first failure ends the run with its reason in *problem.
 */
#include "archive_writer.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include "platform/files.h"
#include "services/archive_reader.h"

namespace {

// Stores the low byte first whatever the host's byte order: 258 becomes 2, 1, 0, 0.
void putInt32(unsigned char* p, int32_t value) {
    uint32_t v = uint32_t(value);
    for (int i = 0; i < 4; i++) p[i] = (unsigned char)(v >> (8 * i));
}

// Reads a regular file of at most the largest entry size; anything else (a device such as
// /dev/zero, a FIFO, a directory) would never end or is no file to pack.
bool readEntryFile(const std::string& path, std::vector<unsigned char>* bytes, std::string* problem) {
    std::string why;
    FILE* file = platformOpenRegularFile(path, INT32_MAX, &why);
    // The reason is told apart by its exact text, so these strings must match the ones
    // platformOpenRegularFile sets; other wording is reported as too large.
    if (file == nullptr) {
        *problem = why == "cannot be opened" ? "cannot read " + path
                   : why == "is not a regular file" ? path + " is not a regular file"
                                                    : path + " is too large for an archive entry";
        return false;
    }
    bytes->clear();
    unsigned char chunk[65536];
    size_t got;
    bool tooLarge = false;
    // The size is counted again because a file can grow after it was opened. Testing before the
    // insert keeps the vector within INT32_MAX, which the int32_t cast in writeArchive needs.
    while (!tooLarge && (got = fread(chunk, 1, sizeof chunk, file)) > 0) {
        tooLarge = bytes->size() + got > size_t(INT32_MAX);
        if (!tooLarge) bytes->insert(bytes->end(), chunk, chunk + got);
    }
    // fread returns 0 both at the end and on an error; ferror tells them apart and must be asked
    // before fclose.
    bool ok = ferror(file) == 0;
    fclose(file);
    if (tooLarge) *problem = path + " is too large for an archive entry";
    if (!ok) *problem = "cannot read " + path;
    return ok && !tooLarge;
}

// OUT is replaced whole, so it must be a regular file that is none of the inputs (nor a link to
// one), or nothing yet.
bool checkOutput(const std::string& outPath, const std::vector<std::string>& files, std::string* problem) {
    std::error_code error;
    // symlink_status does not follow links, so a symbolic link is refused below even if it leads
    // to a regular file.
    std::filesystem::file_status status = std::filesystem::symlink_status(outPath, error);
    if (!std::filesystem::exists(status)) return true;
    if (!std::filesystem::is_regular_file(status)) {
        *problem = outPath + " exists and is not a regular file";
        return false;
    }
    for (const std::string& file : files) {
        // Compares the files themselves, not the spelling of their paths, so a hard link is caught
        // too. An input that cannot be examined yields false here and is left for readEntryFile to
        // report.
        if (std::filesystem::equivalent(outPath, file, error)) {
            *problem = outPath + " is one of the files to pack";
            return false;
        }
    }
    return true;
}

}  // namespace

std::string archiveNameOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int writeArchive(const std::string& outPath, const std::vector<std::string>& files, std::string* problem) {
    if (files.empty()) {
        *problem = "no files to pack";
        return -1;
    }
    if (files.size() > ARCHIVE_MAX_ENTRIES) {
        *problem = "an archive holds at most 100 files";
        return -1;
    }
    // The demo unpacks entries under their names: of two with one name it would keep the later.
    std::set<std::string> names;
    // Base names are compared, so a/x.bmp and b/x.bmp collide.
    for (const std::string& file : files) {
        if (!names.insert(archiveNameOf(file)).second) {
            *problem = "two files are named '" + archiveNameOf(file) + "' (the second is " + file + ")";
            return -1;
        }
    }
    if (!checkOutput(outPath, files, problem)) return -1;
    // The zero fill pads each name that is shorter than its field.
    std::vector<unsigned char> header(4 + ARCHIVE_ENTRY_BYTES * files.size(), 0);
    putInt32(header.data(), int32_t(files.size()));
    std::vector<std::vector<unsigned char>> contents(files.size());
    for (size_t i = 0; i < files.size(); i++) {
        std::string name = archiveNameOf(files[i]);
        // The strlen comparison refuses a name with a zero byte inside, which would read back
        // shortened.
        if (!isSafeArchiveName(name.c_str(), name.size()) || name.size() != strlen(name.c_str())) {
            *problem = "unusable entry name '" + name + "' (from " + files[i] + ")";
            return -1;
        }
        if (!readEntryFile(files[i], &contents[i], problem)) return -1;
        unsigned char* record = header.data() + 4 + ARCHIVE_ENTRY_BYTES * i;
        memcpy(record, name.c_str(), name.size());
        putInt32(record + ARCHIVE_NAME_SIZE, int32_t(contents[i].size()));
    }

    std::string temporary = outPath + ".part";
    FILE* out = platformOpenOutputFile(temporary);
    if (out == nullptr) {
        *problem = "cannot create " + temporary;
        return -1;
    }
    bool ok = fwrite(header.data(), 1, header.size(), out) == header.size();
    for (size_t i = 0; ok && i < contents.size(); i++) {
        // An empty entry skips fwrite, since data() of an empty vector may be null.
        ok = contents[i].empty() || fwrite(contents[i].data(), 1, contents[i].size(), out) == contents[i].size();
    }
    // Buffered bytes may reach the disk only here, so a failed close counts as a failed write.
    if (fclose(out) != 0) ok = false;
    if (!ok || std::rename(temporary.c_str(), outPath.c_str()) != 0) {
        std::remove(temporary.c_str());
        *problem = "cannot write " + outPath;
        return -1;
    }
    return 0;
}
