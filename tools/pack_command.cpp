// pack OUT FILE...: writes an archive of the files under their base names. An argument @LIST
// stands for the files named in LIST, one a line (the build passes the generated files this way).
#include <cstdio>
#include <string>
#include <vector>

#include "archive_writer.h"
#include "platform/files.h"
#include "tool_command.h"

namespace {

// A list longer than this names far more files than an archive holds.
const int64_t maxListBytes = 1 << 20;

bool expandList(const char* listPath, std::vector<std::string>* files) {
    std::string problem;
    FILE* list = platformOpenRegularFile(listPath, maxListBytes, &problem);
    if (!list) return false;
    std::string line;
    for (int c = fgetc(list);; c = fgetc(list)) {
        if (c == EOF || c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) files->push_back(line);
            line.clear();
            if (c == EOF) break;
        } else {
            line += static_cast<char>(c);
        }
    }
    bool ok = !ferror(list);
    fclose(list);
    return ok;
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
