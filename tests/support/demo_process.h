// Runs the built program as a child process, the way a user or CI does, in a scratch directory.
#pragma once

#include <string>
#include <vector>

struct DemoRun {
    int exitStatus = -1;
    std::string errorOutput;  // standard error
    std::string stats;        // the stats file, when one was asked for
};

// A fresh directory under the system's temporary directory, removed with everything in it.
class ScratchDirectory {
public:
    ScratchDirectory();
    virtual ~ScratchDirectory();
    std::string path;  // with a trailing '/'
    // Names of the entries inside (not recursive).
    std::vector<std::string> entries() const;
};

// Runs build/merivanth (or the given program) with args, in workingDir, with TEMP set to tempDir.
DemoRun runProgram(const std::string& program, const std::vector<std::string>& args,
                   const std::string& workingDir, const std::string& tempDir,
                   bool withStats = false);
DemoRun runDemo(const std::vector<std::string>& args, const std::string& workingDir,
                const std::string& tempDir, bool withStats = false);

std::string readWholeFile(const std::string& path);
void writeWholeFile(const std::string& path, const std::string& bytes);

// Minimal readers for the flat values of the stats file.
double jsonNumber(const std::string& json, const std::string& key);
std::string jsonString(const std::string& json, const std::string& key);
