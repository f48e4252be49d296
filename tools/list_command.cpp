// list ARCHIVE: the directory, checked as the demo checks it.
#include <cstdio>
#include <string>

#include "services/archive_reader.h"
#include "tool_command.h"

namespace {

// A name as it can go to a terminal: the control bytes (C0, DEL and, for 8-bit terminals, C1)
// written as \xHH, never as themselves.
std::string printable(const char* name) {
    std::string shown;
    for (const char* c = name; *c; c++) {
        unsigned char byte = static_cast<unsigned char>(*c);
        if (byte < 0x20 || (byte >= 0x7F && byte <= 0x9F)) {
            char escape[5];
            snprintf(escape, sizeof escape, "\\x%02x", byte);
            shown += escape;
        } else {
            shown += *c;
        }
    }
    return shown;
}

int runList(int argc, char** argv) {
    if (argc != 2) return toolUsage("list");
    static ArchiveDirectory directory;
    std::string problem;
    if (readArchiveFileDirectory(argv[1], &directory, &problem) != 0) {
        fprintf(stderr, "merivanth-tool list: %s: %s\n", argv[1], problem.c_str());
        return TOOL_REFUSED;
    }
    for (int32_t i = 0; i < directory.count; i++) {
        printf("%10d  %s\n", directory.entries[i].size, printable(directory.entries[i].name).c_str());
    }
    printf("%d entries, %lld data bytes\n", directory.count, (long long)directory.dataBytes);
    return TOOL_OK;
}

// Registers during static initialisation, so the command is in the table before main looks it up.
ToolCommandRegistration registration({"list", "ARCHIVE", "print the names and sizes of an archive's entries", runList});

}  // namespace
