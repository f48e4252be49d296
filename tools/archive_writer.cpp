#include "archive_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/files.h"
#include "services/archive_reader.h"

namespace {

// Stores the low byte first whatever the host's byte order: 258 becomes 2, 1, 0, 0.
void putInt32(unsigned char* p, int32_t value) {
    uint32_t v = uint32_t(value);
    for (int i = 0; i < 4; i++) p[i] = (unsigned char)(v >> (8 * i));
}

// Opens a regular file of at most the size its entry's kind may have (a device such as /dev/zero,
// a FIFO, a directory would never end or is no file to pack) and tells its size.
FILE* openEntryFile(const std::string& path, const std::string& name, int64_t* size,
                    std::string* problem) {
    std::string why;
    FILE* file = platformOpenRegularFile(path, archiveEntryLimit(name.c_str()), &why);
    if (file == nullptr) {
        *problem = why == "cannot be opened" ? "cannot read " + path
                   : why == "is not a regular file" ? path + " is not a regular file"
                                                    : path + " is larger than any file of its kind";
        return nullptr;
    }
    long length = fseek(file, 0, SEEK_END) == 0 ? ftell(file) : -1;
    if (length < 0 || fseek(file, 0, SEEK_SET) != 0) {
        fclose(file);
        *problem = "cannot read " + path;
        return nullptr;
    }
    *size = length;
    return file;
}

// Appends the file to the archive a piece at a time. False when it cannot be read or no longer
// has the size its entry was given (*problem says so), or when the archive cannot be written.
bool copyEntryFile(const std::string& path, const std::string& name, int64_t size, FILE* out,
                   std::string* problem) {
    int64_t now = 0;
    FILE* file = openEntryFile(path, name, &now, problem);
    if (file == nullptr) return false;
    unsigned char piece[65536];
    int64_t copied = 0;
    bool written = true;
    // One byte past the size is enough to tell that the file grew.
    while (written && copied <= size) {
        size_t wanted = size_t(std::min<int64_t>(int64_t(sizeof piece), size + 1 - copied));
        size_t got = fread(piece, 1, wanted, file);
        if (got == 0) break;
        written = fwrite(piece, 1, got, out) == got;
        copied += int64_t(got);
    }
    bool read = ferror(file) == 0 && copied == size;
    fclose(file);
    if (written && !read) *problem = path + " changed while being packed";
    return written && read;
}

// The names the files travel under: each one safe, and no two of them one file on any system.
bool checkNames(const std::vector<std::string>& files, std::string* problem) {
    for (size_t i = 0; i < files.size(); i++) {
        std::string name = archiveNameOf(files[i]);
        if (!isSafeArchiveName(name.c_str(), name.size()) || name.size() != strlen(name.c_str())) {
            *problem = "unusable entry name '" + name + "' (from " + files[i] + ")";
            return false;
        }
        for (size_t earlier = 0; earlier < i; earlier++) {
            std::string other = archiveNameOf(files[earlier]);
            // The demo unpacks entries under their names: of two with one name it would keep the later.
            if (other == name || archiveNamesClash(other.c_str(), name.c_str())) {
                *problem = "two files are named '" + other + "'" +
                           (other == name ? "" : " and '" + name + "', one file on Windows,") +
                           " (the second is " + files[i] + ")";
                return false;
            }
        }
    }
    return true;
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
    if (!checkNames(files, problem) || !checkOutput(outPath, files, problem)) return -1;
    std::vector<unsigned char> header(4 + ARCHIVE_ENTRY_BYTES * files.size(), 0);
    putInt32(header.data(), int32_t(files.size()));
    std::vector<int64_t> sizes(files.size());
    for (size_t i = 0; i < files.size(); i++) {
        std::string name = archiveNameOf(files[i]);
        FILE* file = openEntryFile(files[i], name, &sizes[i], problem);
        if (file == nullptr) return -1;
        fclose(file);
        unsigned char* record = header.data() + 4 + ARCHIVE_ENTRY_BYTES * i;
        memcpy(record, name.c_str(), name.size());
        putInt32(record + ARCHIVE_NAME_SIZE, int32_t(sizes[i]));
    }

    std::string temporary = outPath + ".part";
    FILE* out = platformOpenOutputFile(temporary);
    if (out == nullptr) {
        *problem = "cannot create " + temporary;
        return -1;
    }
    bool ok = fwrite(header.data(), 1, header.size(), out) == header.size();
    std::string copyProblem;
    for (size_t i = 0; ok && i < files.size(); i++) {
        ok = copyEntryFile(files[i], archiveNameOf(files[i]), sizes[i], out, &copyProblem);
    }
    if (fclose(out) != 0) ok = false;
    if (!ok || std::rename(temporary.c_str(), outPath.c_str()) != 0) {
        std::remove(temporary.c_str());
        *problem = copyProblem.empty() ? "cannot write " + outPath : copyProblem;
        return -1;
    }
    return 0;
}
