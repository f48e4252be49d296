// Null: files and directories (platform/files.h) through std::filesystem and stdio.
//   DEPENDENCIES: the C++ standard library.
//   LIMITATIONS: no private directory (the standard library cannot make one only its user can
//   enter), so a run that needs one stops; no executable or installed data directory (both "").
//   A file is told regular or not before it is opened, so one swapped in between is not seen;
//   the output file is refused when it is a link, but a link made in between is followed.
#include "platform/files.h"
#include "platform/null/unavailable.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string withSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

}  // namespace

std::string platformMakePrivateTempDir() {
    static std::atomic<bool> said{false};
    nullSayUnavailable(said, "a private directory is");
    return "";
}

int platformRemoveDirectory(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error) && fs::remove(path, error) ? 0 : -1;
}

int platformSetCurrentDirectory(const std::string& path) {
    std::error_code error;
    fs::current_path(path, error);
    return error ? -1 : 0;
}

std::string platformCurrentDirectory() {
    std::error_code error;
    return withSlash(fs::current_path(error).string());
}

std::string platformExecutableDirectory() { return ""; }
std::string platformInstalledDataDirectory() { return ""; }

bool platformFileExists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::string platformAbsolutePath(const std::string& path) {
    std::error_code error;
    return fs::absolute(path, error).string();
}

bool platformIsAbsolutePath(const std::string& path) { return fs::path(path).is_absolute(); }

int platformDeleteFile(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    return error ? -1 : 0;
}

bool platformDirectoryExists(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool platformDirectoryWritable(const std::string& path) {
    return platformDirectoryExists(path) && platformFileWritable(withSlash(path) + ".merivanth-probe");
}

bool platformFileWritable(const std::string& path) {
    std::error_code error;
    if (fs::is_directory(path, error)) return false;
    bool existed = fs::exists(path, error);
    std::FILE* file = std::fopen(path.c_str(), existed ? "ab" : "wb");
    if (!file) return false;
    std::fclose(file);
    if (!existed) fs::remove(path, error);
    return true;
}

std::FILE* platformOpenRegularFile(const std::string& path, int64_t maxBytes, std::string* problem) {
    std::error_code error;
    const char* why = nullptr;
    if (!fs::exists(path, error)) {
        why = "cannot be opened";
    } else if (!fs::is_regular_file(path, error)) {
        why = "is not a regular file";
    } else if (static_cast<int64_t>(fs::file_size(path, error)) > maxBytes) {
        if (problem) *problem = "is larger than " + std::to_string(maxBytes) + " bytes";
        return nullptr;
    }
    std::FILE* file = why ? nullptr : std::fopen(path.c_str(), "rb");
    if (!file && !why) why = "cannot be opened";
    if (why && problem) *problem = why;
    return file;
}

std::FILE* platformOpenOutputFile(const std::string& path) {
    std::error_code error;
    fs::file_status status = fs::symlink_status(path, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) return nullptr;
    return std::fopen(path.c_str(), "wb");
}
