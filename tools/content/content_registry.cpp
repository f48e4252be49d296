/*
 * Keeps the sorted list of asset groups and writes what they generate. Registration objects fill
 * the list, and contentGroups hands it out by reference. The text, bitmap and wave writers encode
 * in memory and end in writeFile, which does the disk work and records the path.
 */
#include "content_registry.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "bmp_writer.h"
#include "picture.h"
#include "wav_writer.h"

namespace {

std::vector<ContentGroup>& table() {
    // Created on first use, so a registration in another source file finds it ready whatever the
    // order of static initialisation.
    static std::vector<ContentGroup> groups;
    return groups;
}

}  // namespace

ContentGroupRegistration::ContentGroupRegistration(const ContentGroup& group) {
    std::vector<ContentGroup>& groups = table();
    groups.push_back(group);
    // Sorting after each addition makes the result independent of the order in which differently
    // named groups register.
    std::sort(groups.begin(), groups.end(),
              [](const ContentGroup& a, const ContentGroup& b) { return strcmp(a.name, b.name) < 0; });
}

const std::vector<ContentGroup>& contentGroups() { return table(); }

ContentOutput::ContentOutput(const std::string& directory) : directory(directory) {
    // The parameter hides the member, hence this->.
    if (this->directory.empty() || this->directory.back() != '/') this->directory += '/';
}

int ContentOutput::writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string path = directory + name;
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr) {
        fprintf(stderr, "merivanth-content: cannot create %s\n", path.c_str());
        return -1;
    }
    bool ok = bytes.empty() || fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (fclose(file) != 0) ok = false;
    if (!ok) {
        fprintf(stderr, "merivanth-content: cannot write %s\n", path.c_str());
        return -1;
    }
    // Reached only after a successful close, so a failed file is not listed.
    written.push_back(path);
    return 0;
}

int ContentOutput::writeText(const std::string& name, const std::string& text) {
    return writeFile(name, std::vector<uint8_t>(text.begin(), text.end()));
}

int ContentOutput::writeBitmap(const std::string& name, const Picture& picture) {
    return writeFile(name, encodeBmp24(picture.width, picture.height, toRgb8(picture)));
}

int ContentOutput::writeWave(const std::string& name, const std::vector<float>& samples, int sampleRate) {
    return writeFile(name, encodeWav16Mono(samples, sampleRate));
}
