/*
 * Collects a shell command's output until the pipe ends; a pipe that cannot be opened gives an
 * empty string, like a silent command.
 */
#include "support/command_output.h"

#include <cstdio>

std::string commandOutput(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
    pclose(pipe);
    return output;
}
