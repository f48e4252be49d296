// Win32: files and directories.
//   DEPENDENCIES: kernel32.
//   LIMITATIONS: ANSI paths (the code page of the system), as the demo always used them. The
//   private directory lives in the user's own temporary directory, which Windows already keeps
//   from other users; it gets no access list of its own.
#include "platform/files.h"
#include "platform/win32/private_directory.h"
#include "platform/win32/windows_api.h"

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

}  // namespace

std::string platformMakePrivateTempDir() {
    char base[MAX_PATH + 1];
    DWORD length = GetTempPathA(sizeof base, base);
    if (length == 0 || length > MAX_PATH) return "";
    // Six random letters and digits, as mkdtemp would pick them; a name taken already is skipped.
    const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    unsigned long long state = static_cast<unsigned long long>(counter.QuadPart) ^
                               (static_cast<unsigned long long>(GetCurrentProcessId()) << 32);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string path = withSlash(base) + "merivanth-";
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
