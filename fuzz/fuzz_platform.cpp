// The few platform and start-up services the readers call, without SDL: the first thousand boxes
// are kept (a target compares the first; a file may fault on every face), the calendar stands
// still.
#include <cstdint>
#include <string>
#include <vector>

#include "ebody/ebody.h"
#include "services/textures.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"

namespace {
std::vector<RecordedMessage> recorded;
}

int platformMessageBox(const char* text, const char* caption, unsigned int type) {
    if (recorded.size() < 1000) recorded.push_back({caption, text, type});
    return 1;
}
void platformSetDialogsEnabled(bool) {}
const std::vector<RecordedMessage>& platformRecordedMessages() { return recorded; }
void platformClearRecordedMessages() { recorded.clear(); }

int64_t platformCalendarTime() { return 1000000000; }

// The state the conductor keeps for the loaders.
StartupTextureNames fuzzTextures;
StartupTextureNames& startupTextures = fuzzTextures;
EBody fuzzEllipsoid, fuzzPiba;
EBody& ellipsoidBody = fuzzEllipsoid;
EBody& pibaBody = fuzzPiba;

// The targets read from memory; a file read or written goes through plain streams.
std::FILE* platformOpenRegularFile(const std::string& path, int64_t, std::string* problem) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) *problem = "cannot be opened";
    return file;
}
std::FILE* platformOpenOutputFile(const std::string& path) { return std::fopen(path.c_str(), "wb"); }
