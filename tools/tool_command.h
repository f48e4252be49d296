// merivanth-tool's command table. Each command lives in its own tools/*_command.cpp and joins the
// table with one line:
//     static ToolCommandRegistration registration({"name", "ARGS", "what it does", runName});
#pragma once

#include <vector>

// Exit statuses shared by every command.
enum { TOOL_OK = 0, TOOL_REFUSED = 1, TOOL_BAD_COMMAND_LINE = 2 };

struct ToolCommand {
    const char* name;
    const char* arguments;  // for the usage line
    const char* summary;
    // argv[0] is the command's name; returns one of the exit statuses above.
    int (*run)(int argc, char** argv);
};

// The table, sorted by name.
const std::vector<ToolCommand>& toolCommands();

class ToolCommandRegistration {
public:
    explicit ToolCommandRegistration(const ToolCommand& command);
    virtual ~ToolCommandRegistration() = default;
};

// Prints "usage: merivanth-tool NAME ARGS" for a command to standard error and returns
// TOOL_BAD_COMMAND_LINE.
int toolUsage(const char* name);
