// unpack ARCHIVE DIR: writes the entries into DIR with the demo's own reader and rules.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "services/archive_reader.h"
#include "tool_command.h"

namespace {

// DIR is checked once, here, rather than once per entry, and made when missing (as unzip -d
// does). 0 when it is a directory now.
int prepareDirectory(const char* path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return 0;
    bool exists = std::filesystem::exists(path, error);
    if (!exists && std::filesystem::create_directories(path, error)) return 0;
    fprintf(stderr, "merivanth-tool unpack: %s: %s\n", path,
            exists ? "not a directory" : "cannot create the directory");
    return -1;
}

int runUnpack(int argc, char** argv) {
    if (argc != 3) return toolUsage("unpack");
    std::string directory = argv[2];
    if (directory.empty()) return toolUsage("unpack");
    if (directory.back() != '/') directory += '/';
    static ArchiveDirectory archive;
    std::vector<std::string> problems;
    // A refused archive makes no directory either.
    std::string problem;
    if (readArchiveFileDirectory(argv[1], &archive, &problem) != 0) problems.push_back(problem);
    if (problems.empty() && prepareDirectory(argv[2]) != 0) return TOOL_REFUSED;
    if (!problems.empty() || extractArchive(argv[1], directory, &archive, &problems) != 0) {
        for (const std::string& each : problems) {
            fprintf(stderr, "merivanth-tool unpack: %s: %s\n", argv[1], each.c_str());
        }
        return TOOL_REFUSED;
    }
    return TOOL_OK;
}

ToolCommandRegistration registration({"unpack", "ARCHIVE DIR",
                                      "write every entry of the archive into DIR, as the demo does", runUnpack});

}  // namespace
