// POSIX: files and directories (platform/files.h).
//   DEPENDENCIES: POSIX's file calls (openat, stat, realpath, unlink); /proc/self/exe for the
//   program's directory.
//   LIMITATIONS: a stale private directory is told by its pid alone: a pid the system has since
//   given to another process keeps it until that one ends.
#include "platform/files.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/common/private_directory_name.h"

namespace {

std::string withSlash(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

// Empties and removes one private directory left by a dead run. Only files directly inside are
// unlinked (a link, not what it points to); anything else keeps the directory.
void removeStaleDirectory(int baseFd, const char* name) {
    int fd = openat(baseFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (fd < 0) return;
    struct stat info {};
    if (fstat(fd, &info) != 0 || info.st_uid != geteuid()) {
        close(fd);
        return;
    }
    DIR* dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return;
    }
    while (dirent* entry = readdir(dir)) {
        struct stat entryInfo {};
        if (fstatat(fd, entry->d_name, &entryInfo, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISDIR(entryInfo.st_mode)) unlinkat(fd, entry->d_name, 0);
    }
    closedir(dir);
    unlinkat(baseFd, name, AT_REMOVEDIR);
}

// What SIGKILL or a power cut left behind: private directories of this user whose run is gone.
// A live run's directory, another user's and anything not named as ours stay.
void removeStalePrivateDirectories(const std::string& base) {
    DIR* dir = opendir(base.c_str());
    if (!dir) return;
    int baseFd = dirfd(dir);
    while (dirent* entry = readdir(dir)) {
        pid_t owner = static_cast<pid_t>(ownerOfPrivateDirectory(entry->d_name));
        if (owner == 0 || owner == getpid()) continue;
        struct stat info {};
        if (fstatat(baseFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid()) continue;
        if (kill(owner, 0) == 0 || errno != ESRCH) continue;  // alive, or not ours to ask
        removeStaleDirectory(baseFd, entry->d_name);
    }
    closedir(dir);
}

}  // namespace

std::string platformMakePrivateTempDir() {
    const char* base = getenv("TEMP");
    if (!base || !*base) base = getenv("TMPDIR");
    if (!base || !*base) base = "/tmp";
    removeStalePrivateDirectories(base);
    // The pid in the name tells a later run whether this one is still alive.
    std::string pattern =
        withSlash(base) + privateDirectoryPrefix(static_cast<unsigned long>(getpid())) + "XXXXXX";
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

bool platformDirectoryWritable(const std::string& path) {
    if (!platformDirectoryExists(path) || access(path.c_str(), W_OK | X_OK) != 0) return false;
    // Root passes access() everywhere, /proc and read-only mounts included: a file is made there
    // and removed again.
    std::string trial = path + "/.merivanth-XXXXXX";
    int fd = mkstemp(&trial[0]);
    if (fd < 0) return false;
    close(fd);
    unlink(trial.c_str());
    return true;
}

bool platformFileWritable(const std::string& path) {
    if (path.empty() || path.back() == '/') return false;
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return false;
        // Opened for writing as it is, neither truncated nor made, and without waiting for a
        // reader when it is a FIFO.
        int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) return false;
        close(fd);
        return true;
    }
    // Made under its own name and removed again: a name the directory check passes can still
    // be one no file can have (too long for the file system, say).
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY, 0600);
    if (fd < 0) return false;
    close(fd);
    unlink(path.c_str());
    return true;
}

std::FILE* platformOpenRegularFile(const std::string& path, int64_t maxBytes, std::string* problem) {
    // Without O_NONBLOCK the open of a FIFO waits for a writer.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        *problem = "cannot be opened";
        return nullptr;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        *problem = "is not a regular file";
        return nullptr;
    }
    if (info.st_size > maxBytes) {
        close(fd);
        *problem = "is larger than " + std::to_string(maxBytes) + " bytes";
        return nullptr;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = fdopen(fd, "rb");
    if (!file) {
        close(fd);
        *problem = "cannot be opened";
    }
    return file;
}

std::FILE* platformOpenOutputFile(const std::string& path) {
    // O_NOFOLLOW refuses a link as the last part of the path; a FIFO without a reader fails at
    // once, and anything else that opens is no regular file.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) return nullptr;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ftruncate(fd, 0) != 0) {
        close(fd);
        return nullptr;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = fdopen(fd, "wb");
    if (!file) close(fd);
    return file;
}
