// Files and directories, in the few terms the demo needs.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// Makes a private directory for this run ("merivanth-PID-XXXXXX", mode 0700) inside TEMP, else
// TMPDIR, else /tmp (on Windows, the system's temporary directory), after removing the ones there
// that this user's dead runs left behind.
// Returns its absolute path with a trailing '/', or "" on failure.
std::string platformMakePrivateTempDir();
// Removes an empty directory; 0 on success, -1 otherwise.
int platformRemoveDirectory(const std::string& path);

int platformSetCurrentDirectory(const std::string& path);  // 0 on success, -1 otherwise
std::string platformCurrentDirectory();                    // with a trailing '/'
// The directory holding the running executable, with a trailing '/', or "".
std::string platformExecutableDirectory();
// The directory the installed data lives in, with a trailing '/'.
std::string platformInstalledDataDirectory();

bool platformFileExists(const std::string& path);
std::string platformAbsolutePath(const std::string& path);
// Whether a path names its place without the current directory ("/x" here, "C:\\x" on Windows).
bool platformIsAbsolutePath(const std::string& path);
// Deletes a file; deleting one that is already gone is harmless. 0 on success, -1 otherwise.
int platformDeleteFile(const std::string& path);
bool platformDirectoryExists(const std::string& path);
// Whether files can be made in an existing directory, found out by making one there and removing
// it again.
bool platformDirectoryWritable(const std::string& path);
// Whether a file can be written at path: an existing one that opens for writing and is not a
// directory, or a new one, found out by making it under that name and removing it again.
bool platformFileWritable(const std::string& path);

// Opens a regular file for reading in binary mode. Anything else (a FIFO, a device, a directory)
// is refused without waiting on it, and so is a file longer than maxBytes. Null, with *problem
// saying why ("cannot be opened", "is not a regular file", "is larger than N bytes").
std::FILE* platformOpenRegularFile(const std::string& path, int64_t maxBytes, std::string* problem);
// Opens a file for writing in binary mode: made when missing, emptied when it is a regular file.
// Never through a link, never replacing one, never into anything else (a FIFO, a device): null.
std::FILE* platformOpenOutputFile(const std::string& path);
