// merivanth-tool: packs, lists and unpacks data archives and checks pictures through the demo's
// own readers.
#include <cstdio>
#include <cstring>

#include "tool_command.h"

namespace {

void printHelp(FILE* out) {
    fprintf(out, "usage: merivanth-tool COMMAND [ARGS]\n       merivanth-tool --help | --version\n\ncommands:\n");
    for (const ToolCommand& command : toolCommands()) {
        fprintf(out, "  %s %s\n      %s\n", command.name, command.arguments, command.summary);
    }
    fprintf(out, "\nexit status: 0 done, 1 refused, 2 bad command line\n");
}

// What a command wrote on standard output must have arrived: a full disk or a closed pipe is a
// failure, not a result.
int checkedOutput(int status) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
    std::fprintf(stderr, "merivanth-tool: cannot write the output\n");
    return status == TOOL_OK ? TOOL_REFUSED : status;
}

int run(int argc, char** argv) {
    if (argc < 2) {
        printHelp(stderr);
        return TOOL_BAD_COMMAND_LINE;
    }
    if (strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0 || strcmp(argv[1], "help") == 0) {
        printHelp(stdout);
        return TOOL_OK;
    }
    if (strcmp(argv[1], "--version") == 0) {
        printf("merivanth-tool %s\n", MERIVANTH_VERSION);
        return TOOL_OK;
    }
    for (const ToolCommand& command : toolCommands()) {
        if (strcmp(command.name, argv[1]) == 0) {
            if (argc == 3 && strcmp(argv[2], "--help") == 0) {
                printf("usage: merivanth-tool %s %s\n%s\n", command.name, command.arguments, command.summary);
                return TOOL_OK;
            }
            return command.run(argc - 1, argv + 1);
        }
    }
    fprintf(stderr, "merivanth-tool: unknown command '%s'\n\n", argv[1]);
    printHelp(stderr);
    return TOOL_BAD_COMMAND_LINE;
}

}  // namespace

int main(int argc, char** argv) { return checkedOutput(run(argc, argv)); }
