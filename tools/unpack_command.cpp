// unpack ARCHIVE DIR: writes the entries into DIR with the demo's own reader and rules.
#include <cstdio>
#include <string>
#include <vector>

#include "app/archive_reader.h"
#include "tool_command.h"

namespace {

int runUnpack(int argc, char** argv) {
    if (argc != 3) return toolUsage("unpack");
    std::string directory = argv[2];
    if (directory.empty()) return toolUsage("unpack");
    if (directory.back() != '/') directory += '/';
    static ArchiveDirectory archive;
    std::vector<std::string> problems;
    if (extractArchive(argv[1], directory, &archive, &problems) != 0) {
        for (const std::string& problem : problems) {
            fprintf(stderr, "merivanth-tool unpack: %s: %s\n", argv[1], problem.c_str());
        }
        return TOOL_REFUSED;
    }
    return TOOL_OK;
}

ToolCommandRegistration registration({"unpack", "ARCHIVE DIR",
                                      "write every entry of the archive into DIR, as the demo does", runUnpack});

}  // namespace
