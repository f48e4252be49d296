// Files and directories on a POSIX system.
#include "platform/files.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

std::string withSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

}  // namespace

std::string platformMakePrivateTempDir() {
    const char* base = getenv("TEMP");
    if (!base || !*base) base = getenv("TMPDIR");
    if (!base || !*base) base = "/tmp";
    std::string pattern = withSlash(base) + "merivanth-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) return "";  // mkdtemp makes it 0700, for this user only
    return withSlash(platformAbsolutePath(buffer.data()));
}

int platformRemoveDirectory(const std::string& path) { return rmdir(path.c_str()) == 0 ? 0 : -1; }

int platformSetCurrentDirectory(const std::string& path) {
    return chdir(path.c_str()) == 0 ? 0 : -1;
}

std::string platformCurrentDirectory() {
    char buffer[PATH_MAX];
    if (!getcwd(buffer, sizeof buffer)) return "";
    return withSlash(buffer);
}

std::string platformExecutableDirectory() {
    char buffer[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return "";
    std::string path(buffer, static_cast<size_t>(length));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string platformInstalledDataDirectory() {
#ifdef MERIVANTH_DATA_DIR
    return MERIVANTH_DATA_DIR;
#else
    return "/usr/local/share/merivanth/";
#endif
}

bool platformFileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string platformAbsolutePath(const std::string& path) {
    char buffer[PATH_MAX];
    if (!realpath(path.c_str(), buffer)) return path;
    return buffer;
}

bool platformIsAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

int platformDeleteFile(const std::string& path) { return unlink(path.c_str()) == 0 ? 0 : -1; }

bool platformDirectoryExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
