// merivanth-content OUTDIR LIST [GROUP...]: writes every data file of the archive into OUTDIR and
// the list of their paths, one a line, into LIST (what `merivanth-tool pack` is given). With group
// names, only those groups run.
#include <cstdio>
#include <cstring>
#include <string>

#include "content_registry.h"

int main(int argc, char** argv) {
    if (argc < 3 || strcmp(argv[1], "--help") == 0) {
        fprintf(argc < 3 ? stderr : stdout, "usage: merivanth-content OUTDIR LIST [GROUP...]\ngroups:");
        for (const ContentGroup& group : contentGroups()) fprintf(argc < 3 ? stderr : stdout, " %s", group.name);
        fprintf(argc < 3 ? stderr : stdout, "\n");
        return argc < 3 ? 2 : 0;
    }
    ContentOutput out(argv[1]);
    for (const ContentGroup& group : contentGroups()) {
        bool wanted = argc == 3;
        for (int i = 3; i < argc; i++) wanted = wanted || strcmp(argv[i], group.name) == 0;
        if (!wanted) continue;
        if (group.generate(out) != 0) {
            fprintf(stderr, "merivanth-content: the group '%s' failed\n", group.name);
            return 1;
        }
    }
    FILE* list = fopen(argv[2], "wb");
    if (list == nullptr) {
        fprintf(stderr, "merivanth-content: cannot create %s\n", argv[2]);
        return 1;
    }
    for (const std::string& path : out.written) fprintf(list, "%s\n", path.c_str());
    if (fclose(list) != 0) return 1;
    return 0;
}
