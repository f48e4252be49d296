// Web: files live in emscripten's in-memory file system. The page fetches the archive to
// "/merivanth.dat" before the demo starts; the private directory is made under /tmp.
//   DEPENDENCIES: emscripten's MEMFS through its POSIX calls.
//   LIMITATIONS: nothing outlives the page.
#include "platform/files.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "platform/common/private_directory_name.h"

namespace {

std::string withSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

}  // namespace

std::string platformMakePrivateTempDir() {
    mkdir("/tmp", 0700);
    std::string pattern = "/tmp/" + privateDirectoryPrefix(1) + "XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) return "";
    return withSlash(buffer.data());
}

int platformRemoveDirectory(const std::string& path) { return rmdir(path.c_str()) == 0 ? 0 : -1; }

int platformSetCurrentDirectory(const std::string& path) { return chdir(path.c_str()) == 0 ? 0 : -1; }

std::string platformCurrentDirectory() {
    char buffer[PATH_MAX];
    if (!getcwd(buffer, sizeof buffer)) return "";
    return withSlash(buffer);
}

// The page's files sit at the root, where the page puts what it fetched.
std::string platformExecutableDirectory() { return "/"; }

std::string platformInstalledDataDirectory() { return "/"; }

bool platformFileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string platformAbsolutePath(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    return platformCurrentDirectory() + path;
}

bool platformIsAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

int platformDeleteFile(const std::string& path) { return unlink(path.c_str()) == 0 ? 0 : -1; }

bool platformDirectoryExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool platformDirectoryWritable(const std::string& path) { return platformDirectoryExists(path); }

bool platformFileWritable(const std::string& path) {
    if (path.empty() || path.back() == '/') return false;
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) return !S_ISDIR(info.st_mode);
    size_t slash = path.rfind('/');
    return platformDirectoryWritable(slash == std::string::npos ? "." : path.substr(0, slash + 1));
}

// MEMFS holds only files and directories: no FIFOs or devices to wait on, no links to follow.
std::FILE* platformOpenRegularFile(const std::string& path, int64_t maxBytes, std::string* problem) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        *problem = "cannot be opened";
        return nullptr;
    }
    if (!S_ISREG(info.st_mode)) {
        *problem = "is not a regular file";
        return nullptr;
    }
    if (info.st_size > maxBytes) {
        *problem = "is larger than " + std::to_string(maxBytes) + " bytes";
        return nullptr;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) *problem = "cannot be opened";
    return file;
}

std::FILE* platformOpenOutputFile(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return nullptr;
    return std::fopen(path.c_str(), "wb");
}
