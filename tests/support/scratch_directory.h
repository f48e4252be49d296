// Scratch directories and whole files for tests, on any system the tests build for.
#pragma once

#include <string>
#include <vector>

// A fresh directory under the system's temporary directory, removed with everything in it. When
// none can be made the test program stops there, before anything is written.
class ScratchDirectory {
public:
    ScratchDirectory();
    virtual ~ScratchDirectory();
    std::string path;  // with a trailing separator ('/', or '\\' on Windows)
    // Names of the entries inside (not recursive).
    std::vector<std::string> entries() const;
};

std::string readWholeFile(const std::string& path);
void writeWholeFile(const std::string& path, const std::string& bytes);

// Points the temporary directory the demo asks the system for at path; "" puts back what the
// environment held before.
void pointTempAt(const std::string& path);
