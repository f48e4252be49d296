// The few platform and start-up services the readers call, without SDL: boxes are kept (and
// dropped when many), the calendar stands still, quitting only counts.
#include <cstdint>
#include <string>
#include <vector>

#include "demo/demo_window.h"
#include "services/textures.h"
#include "demo/timeline.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"

namespace {
std::vector<RecordedMessage> recorded;
}

int platformMessageBox(const char* text, const char* caption, unsigned int type) {
    if (recorded.size() > 1000) recorded.clear();
    recorded.push_back({caption, text, type});
    return 1;
}
void platformSetDialogsEnabled(bool) {}
const std::vector<RecordedMessage>& platformRecordedMessages() { return recorded; }
void platformClearRecordedMessages() { recorded.clear(); }

int64_t platformCalendarTime() { return 1000000000; }

WindowState* mainWindow = nullptr;
int32_t keepRunning = 1;
void quitDemo(WindowState*) { keepRunning = 0; }
uint32_t chromeTexture = 0;
uint32_t goldenTexture = 0;

// The targets read from memory; a file read or written goes through plain streams.
std::FILE* platformOpenRegularFile(const std::string& path, int64_t, std::string* problem) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) *problem = "cannot be opened";
    return file;
}
std::FILE* platformOpenOutputFile(const std::string& path) { return std::fopen(path.c_str(), "wb"); }
