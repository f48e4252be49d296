// Runs the built tools as child processes, capturing what they print.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/demo_process.h"

// Builds a shell line, runs it with std::system and returns the exit status with both output
// streams, read back from files in a fresh scratch directory.
struct ToolRun {
    int exitStatus = -1;
    std::string output;       // standard output
    std::string errorOutput;  // standard error
};

// The macro is joined without a separator, so it must end in a slash.
inline std::string builtTool() { return std::string(MERIVANTH_BUILD_DIR) + "merivanth-tool"; }
inline std::string builtGenerator() { return std::string(MERIVANTH_BUILD_DIR) + "tools/merivanth-content"; }

inline ToolRun runTool(const std::string& program, const std::vector<std::string>& args) {
    ScratchDirectory capture;
    std::string command = "'" + program + "'";
    // Single quotes keep spaces and $ literal; an argument must therefore hold no single quote
    // itself.
    for (const std::string& arg : args) command += " '" + arg + "'";
    command += " > '" + capture.path + "out.txt' 2> '" + capture.path + "err.txt'";
    int status = std::system(command.c_str());
    ToolRun run;
    // -1 lies outside the 0 to 255 of an exit status.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = readWholeFile(capture.path + "out.txt");
    run.errorOutput = readWholeFile(capture.path + "err.txt");
    return run;
}
