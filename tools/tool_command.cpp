/*
 * Gathers the commands that static registration objects add before main runs, and serves them for
 * dispatch, help and usage messages.
 */
#include "tool_command.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Built on first use so that registrations from any file find it ready.
std::vector<ToolCommand>& table() {
    static std::vector<ToolCommand> commands;
    return commands;
}

}  // namespace

ToolCommandRegistration::ToolCommandRegistration(const ToolCommand& command) {
    std::vector<ToolCommand>& commands = table();
    commands.push_back(command);
    // Sorting after each insertion makes the order independent of the order in which files are
    // initialised, which the language leaves open.
    std::sort(commands.begin(), commands.end(),
              [](const ToolCommand& a, const ToolCommand& b) { return strcmp(a.name, b.name) < 0; });
}

const std::vector<ToolCommand>& toolCommands() { return table(); }

// An unknown name prints nothing but returns the same status.
int toolUsage(const char* name) {
    for (const ToolCommand& command : toolCommands()) {
        if (strcmp(command.name, name) == 0) {
            fprintf(stderr, "usage: merivanth-tool %s %s\n", command.name, command.arguments);
        }
    }
    return TOOL_BAD_COMMAND_LINE;
}
