// The generator's asset groups. Each group lives in its own tools/content/*.cpp and joins with
// one line:
//     static ContentGroupRegistration registration({"meshes", generateMeshes});
// Groups run sorted by name, and each writes its files in a fixed order, so the archive comes out
// the same on every build.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Picture;

// Where a group's files go; remembers every file written, in order.
class ContentOutput {
public:
    explicit ContentOutput(const std::string& directory);
    virtual ~ContentOutput() = default;
    int writeFile(const std::string& name, const std::vector<uint8_t>& bytes);  // 0 or -1
    int writeText(const std::string& name, const std::string& text);
    int writeBitmap(const std::string& name, const Picture& picture);
    int writeWave(const std::string& name, const std::vector<float>& samples, int sampleRate);
    std::string directory;  // with a trailing '/'
    std::vector<std::string> written;  // full paths
};

struct ContentGroup {
    const char* name;
    int (*generate)(ContentOutput& out);  // 0 or -1
};

const std::vector<ContentGroup>& contentGroups();

class ContentGroupRegistration {
public:
    explicit ContentGroupRegistration(const ContentGroup& group);
    virtual ~ContentGroupRegistration() = default;
};
