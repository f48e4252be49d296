// Common: message boxes only counted, for work done ahead on another thread (platform/message_box.h).
//   DEPENDENCIES: none.
//   LIMITATIONS: none.
#include "platform/common/message_line.h"
#include "platform/message_box.h"

namespace {

thread_local int* countedBoxes = nullptr;

}  // namespace

void platformCountMessageBoxesOnly(int* count) { countedBoxes = count; }

bool platformMessageBoxesCountedOnly() { return countedBoxes != nullptr; }

bool messageBoxCountedOnly() {
    if (!countedBoxes) return false;
    ++*countedBoxes;
    return true;
}
