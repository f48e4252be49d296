// Null: message boxes (platform/message_box.h): the line on standard error and the record,
// never a dialog.
//   DEPENDENCIES: the C++ standard library.
//   LIMITATIONS: no dialog, whether dialogs are enabled or not; a caption that ends in a colon
//   gets a second one (common/message_line.cpp knows better).
#include "platform/message_box.h"

#include <cstdio>
#include <mutex>

namespace {

std::mutex recordLock;
std::vector<RecordedMessage> records;
thread_local int* countedBoxes = nullptr;

}  // namespace

int platformMessageBox(const char* text, const char* caption, unsigned int type) {
    if (countedBoxes) {
        ++*countedBoxes;
        return 1;
    }
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
    std::lock_guard<std::mutex> hold(recordLock);
    records.push_back({caption ? caption : "", text ? text : "", type});
    return 1;
}

void platformSetDialogsEnabled(bool) {}

void platformCountMessageBoxesOnly(int* count) { countedBoxes = count; }

bool platformMessageBoxesCountedOnly() { return countedBoxes != nullptr; }

const std::vector<RecordedMessage>& platformRecordedMessages() { return records; }

void platformClearRecordedMessages() {
    std::lock_guard<std::mutex> hold(recordLock);
    records.clear();
}
