// merivanth-content OUTDIR LIST [GROUP...]: writes every data file of the archive into OUTDIR and
// the list of their paths, one a line, into LIST (what `merivanth-tool pack` is given). With group
// names, only those groups run. merivanth-content --icons OUTDIR writes the program's icons
// instead (they are not part of the archive).
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "content_registry.h"
#include "icon.h"

int main(int argc, char** argv) {
    if (argc == 3 && strcmp(argv[1], "--icons") == 0) return writeIcons(argv[2]) == 0 ? 0 : 1;
    if (argc < 3 || strcmp(argv[1], "--help") == 0) {
        fprintf(argc < 3 ? stderr : stdout, "usage: merivanth-content OUTDIR LIST [GROUP...] | --icons OUTDIR\ngroups:");
        for (const ContentGroup& group : contentGroups()) fprintf(argc < 3 ? stderr : stdout, " %s", group.name);
        fprintf(argc < 3 ? stderr : stdout, "\n");
        return argc < 3 ? 2 : 0;
    }
    // The groups share nothing, so they run side by side; their files are listed in the groups'
    // order all the same, so the list and the archive come out the same on every run.
    std::vector<const ContentGroup*> wanted;
    for (const ContentGroup& group : contentGroups()) {
        bool asked = argc == 3;
        for (int i = 3; i < argc; i++) asked = asked || strcmp(argv[i], group.name) == 0;
        if (asked) wanted.push_back(&group);
    }
    std::vector<ContentOutput> outputs(wanted.size(), ContentOutput(argv[1]));
    std::vector<int> results(wanted.size(), 0);
    std::vector<std::thread> workers;
    for (size_t i = 0; i < wanted.size(); i++) {
        workers.emplace_back([&, i] { results[i] = wanted[i]->generate(outputs[i]); });
    }
    for (std::thread& worker : workers) worker.join();
    ContentOutput out(argv[1]);
    for (size_t i = 0; i < wanted.size(); i++) {
        if (results[i] != 0) {
            fprintf(stderr, "merivanth-content: the group '%s' failed\n", wanted[i]->name);
            return 1;
        }
        out.written.insert(out.written.end(), outputs[i].written.begin(), outputs[i].written.end());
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
