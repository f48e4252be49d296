// Files and directories, in the few terms the demo needs.
#pragma once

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
// Whether files can be made in an existing directory.
bool platformDirectoryWritable(const std::string& path);
// Whether a file can be written at path: an existing one that opens for writing and is not a
// directory, or a new one, found out by making it under that name and removing it again.
bool platformFileWritable(const std::string& path);
