// list ARCHIVE: the directory, checked as the demo checks it.
#include <cstdio>
#include <string>

#include "services/archive_reader.h"
#include "tool_command.h"

namespace {

int runList(int argc, char** argv) {
    if (argc != 2) return toolUsage("list");
    static ArchiveDirectory directory;
    std::string problem;
    // On failure the reason goes to standard error and nothing is printed on standard output, so a
    // refused archive never yields a partial listing.
    if (readArchiveFileDirectory(argv[1], &directory, &problem) != 0) {
        fprintf(stderr, "merivanth-tool list: %s: %s\n", argv[1], problem.c_str());
        return TOOL_REFUSED;
    }
    for (int32_t i = 0; i < directory.count; i++) {
        // Sizes are padded to ten columns so that the names line up.
        printf("%10d  %s\n", directory.entries[i].size, directory.entries[i].name);
    }
    printf("%d entries, %lld data bytes\n", directory.count, (long long)directory.dataBytes);
    return TOOL_OK;
}

// Registers during static initialisation, so the command is in the table before main looks it up.
ToolCommandRegistration registration({"list", "ARCHIVE", "print the names and sizes of an archive's entries", runList});

}  // namespace
