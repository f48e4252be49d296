// Win32: files and directories.
//   DEPENDENCIES: kernel32.
//   LIMITATIONS: ANSI paths (the code page of the system), as the demo always used them. The
//   private directory lives in the user's own temporary directory, which Windows already keeps
//   from other users; it gets no access list of its own. A stale directory is told by its pid
//   alone: a pid the system has since given to another process keeps it until that one ends.
#include "platform/files.h"
#include "platform/common/private_directory_name.h"
#include "platform/win32/private_directory.h"
#include "platform/win32/windows_api.h"

#include <fcntl.h>
#include <io.h>

#include <mutex>
#include <string>

namespace {

std::mutex privateMutex;
std::string privateDirectory;  // the one made by this run, "" when none

std::string withSlash(std::string path) {
    if (path.empty() || (path.back() != '\\' && path.back() != '/')) path += '\\';
    return path;
}

DWORD attributesOf(const std::string& path) { return GetFileAttributesA(path.c_str()); }

// Windows keeps the current directory in use: step out of it first, to its parent.
void leaveIfCurrent(const std::string& path) {
    std::string current = platformCurrentDirectory();
    std::string leaving = withSlash(platformAbsolutePath(path));
    if (current.empty() || _stricmp(current.c_str(), leaving.c_str()) != 0) return;
    SetCurrentDirectoryA((current + "..").c_str());
}

// Whether no process of that pid runs now. A process we may not ask about is alive for us.
bool processIsGone(DWORD pid) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process) return GetLastError() == ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    bool gone = GetExitCodeProcess(process, &code) && code != STILL_ACTIVE;
    CloseHandle(process);
    return gone;
}

// Empties and removes one private directory left by a dead run. Only files directly inside are
// deleted (a link itself, not what it points to); anything else keeps the directory.
void removeStaleDirectory(const std::string& path) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path + "*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
                DeleteFileA((path + found.cFileName).c_str());
            }
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(path.c_str());
}

// What a killed run or a power cut left behind: private directories whose run is gone. A live
// run's directory, a link and anything not named as ours stay.
void removeStalePrivateDirectories(const std::string& base) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((base + "merivanth-*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        DWORD owner = static_cast<DWORD>(ownerOfPrivateDirectory(found.cFileName));
        if (owner == 0 || owner == GetCurrentProcessId()) continue;
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) continue;  // a link or junction
        if (processIsGone(owner)) removeStaleDirectory(withSlash(base + found.cFileName));
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

// Whether a file can be made in the directory: the access lists decide, so the only sure answer
// is to make one, deleted again as its handle closes.
bool canMakeFileIn(const std::string& directory) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::string probe = withSlash(directory) + "merivanth-probe-" +
                            std::to_string(GetCurrentProcessId()) + "-" + std::to_string(attempt);
        HANDLE file = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return true;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    return false;
}

}  // namespace

std::string platformMakePrivateTempDir() {
    char base[MAX_PATH + 1];
    DWORD length = GetTempPathA(sizeof base, base);
    if (length == 0 || length > MAX_PATH) return "";
    removeStalePrivateDirectories(withSlash(base));
    // Six random letters and digits, as mkdtemp would pick them; a name taken already is skipped.
    const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    unsigned long long state = static_cast<unsigned long long>(counter.QuadPart) ^
                               (static_cast<unsigned long long>(GetCurrentProcessId()) << 32);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The pid in the name tells a later run whether this one is still alive.
        std::string path = withSlash(base) + privateDirectoryPrefix(GetCurrentProcessId());
        for (int i = 0; i < 6; ++i) {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            path += letters[(state >> 33) % 62];
        }
        if (CreateDirectoryA(path.c_str(), nullptr)) {
            std::string made = withSlash(platformAbsolutePath(path));
            std::lock_guard<std::mutex> lock(privateMutex);
            privateDirectory = made;
            return made;
        }
        if (GetLastError() != ERROR_ALREADY_EXISTS) return "";
    }
    return "";
}

int platformRemoveDirectory(const std::string& path) {
    leaveIfCurrent(path);
    if (!RemoveDirectoryA(path.c_str())) return -1;
    std::lock_guard<std::mutex> lock(privateMutex);
    if (withSlash(path) == privateDirectory) privateDirectory.clear();
    return 0;
}

void removePrivateDirectoryTree() {
    std::lock_guard<std::mutex> lock(privateMutex);
    if (privateDirectory.empty()) return;
    leaveIfCurrent(privateDirectory);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((privateDirectory + "*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
                DeleteFileA((privateDirectory + found.cFileName).c_str());
            }
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    if (RemoveDirectoryA(privateDirectory.c_str())) privateDirectory.clear();
}

int platformSetCurrentDirectory(const std::string& path) {
    return SetCurrentDirectoryA(path.c_str()) ? 0 : -1;
}

std::string platformCurrentDirectory() {
    char buffer[MAX_PATH + 1];
    DWORD length = GetCurrentDirectoryA(sizeof buffer, buffer);
    if (length == 0 || length > MAX_PATH) return "";
    return withSlash(buffer);
}

std::string platformExecutableDirectory() {
    char buffer[MAX_PATH + 1];
    DWORD length = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
    if (length == 0 || length >= sizeof buffer) return "";
    std::string path(buffer, length);
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// A Windows installation keeps the data beside the program.
std::string platformInstalledDataDirectory() { return platformExecutableDirectory(); }

bool platformFileExists(const std::string& path) {
    DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool platformIsAbsolutePath(const std::string& path) {
    if (path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) return true;
    return !path.empty() && (path[0] == '\\' || path[0] == '/');
}

std::string platformAbsolutePath(const std::string& path) {
    char buffer[MAX_PATH + 1];
    DWORD length = GetFullPathNameA(path.c_str(), sizeof buffer, buffer, nullptr);
    if (length == 0 || length > MAX_PATH) return path;
    return buffer;
}

int platformDeleteFile(const std::string& path) { return DeleteFileA(path.c_str()) ? 0 : -1; }

bool platformDirectoryExists(const std::string& path) {
    DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool platformDirectoryWritable(const std::string& path) {
    return platformDirectoryExists(path) && canMakeFileIn(path);
}

bool platformFileWritable(const std::string& path) {
    if (path.empty() || path.back() == '/' || path.back() == '\\') return false;
    DWORD attributes = attributesOf(path);
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) return false;
        // Opened for writing as it is, neither truncated nor made.
        HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) return false;
        CloseHandle(file);
        return true;
    }
    // Made under its own name and removed again: a name the directory check passes can still
    // be one no file can have (too long, a character Windows refuses).
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

namespace {

// A C stream over a handle of a regular file, which it then owns; null (the handle closed)
// when the handle is anything else.
std::FILE* streamOver(HANDLE handle, int flags, const char* mode) {
    BY_HANDLE_FILE_INFORMATION info {};
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(handle);
        return nullptr;
    }
    int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), flags | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        return nullptr;
    }
    std::FILE* file = _fdopen(fd, mode);
    if (!file) _close(fd);
    return file;
}

}  // namespace

std::FILE* platformOpenRegularFile(const std::string& path, int64_t maxBytes, std::string* problem) {
    HANDLE handle = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        *problem = "cannot be opened";
        return nullptr;
    }
    LARGE_INTEGER size {};
    if (GetFileType(handle) == FILE_TYPE_DISK && GetFileSizeEx(handle, &size) && size.QuadPart > maxBytes) {
        CloseHandle(handle);
        *problem = "is larger than " + std::to_string(maxBytes) + " bytes";
        return nullptr;
    }
    std::FILE* file = streamOver(handle, _O_RDONLY, "rb");
    if (!file) *problem = "is not a regular file";
    return file;
}

std::FILE* platformOpenOutputFile(const std::string& path) {
    DWORD attributes = attributesOf(path);
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
        return nullptr;
    }
    HANDLE handle = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    return streamOver(handle, _O_WRONLY, "wb");
}
