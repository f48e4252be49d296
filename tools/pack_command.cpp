// pack OUT FILE...: writes an archive of the files under their base names. An argument @LIST
// stands for the files named in LIST, one a line (the build passes the generated files this way).
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "archive_writer.h"
#include "tool_command.h"

namespace {

bool expandList(const char* listPath, std::vector<std::string>* files) {
    std::ifstream list(listPath);
    if (!list) return false;
    std::string line;
    while (std::getline(list, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) files->push_back(line);
    }
    return true;
}

int runPack(int argc, char** argv) {
    if (argc < 3) return toolUsage("pack");
    std::vector<std::string> files;
    for (int i = 2; i < argc; i++) {
        if (argv[i][0] == '@') {
            if (!expandList(argv[i] + 1, &files)) {
                fprintf(stderr, "merivanth-tool pack: cannot read the list %s\n", argv[i] + 1);
                return TOOL_REFUSED;
            }
        } else {
            files.push_back(argv[i]);
        }
    }
    std::string problem;
    if (writeArchive(argv[1], files, &problem) != 0) {
        fprintf(stderr, "merivanth-tool pack: %s\n", problem.c_str());
        return TOOL_REFUSED;
    }
    return TOOL_OK;
}

ToolCommandRegistration registration({"pack", "OUT FILE... (or @LIST)",
                                      "write an archive of the files, named by their base names", runPack});

}  // namespace
