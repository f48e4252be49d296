#include "geometry/report_error.h"

#include "platform/message_box.h"

namespace {

// The reading thread's: a file read ahead on another thread holds its own faults.
thread_local bool holding = false;
thread_local bool shown = false;
thread_local int held = 0;

}  // namespace

void reportFault(const char* message, const char* caption) {
    if (holding && shown) {
        ++held;
        return;
    }
    shown = holding;
    platformMessageBox(message, caption, MB_OK);
}

void reportError(const char* message) { reportFault(message, "Error:"); }

void holdFaultsAfterFirst() {
    holding = true;
    shown = false;
    held = 0;
}

int releaseHeldFaults() {
    holding = false;
    return held;
}

bool heldFaultShown() { return shown; }
