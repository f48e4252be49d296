// The wait before each frame. At 60 Hz the display's own swaps keep the pace and nothing waits;
// faster or unsynchronised swaps wait for the next 1/60 s.
#include "demo/frame_pacing.h"

#include "platform/clock.h"

namespace {

const double slotMilliseconds = 1000.0 / 60.0;
// Displays sold as 60 Hz run a little either side of it.
const int fastestPacedBySwaps = 61;

FrameSchedule schedule;

}  // namespace

double FrameSchedule::nextSlot(double now) {
    if (anchored) {
        ++slots;
        // Slot times from the anchor, not summed, so whole milliseconds come out whole.
        const double due = anchor + static_cast<double>(slots) * 1000.0 / 60.0;
        if (now >= due - slotMilliseconds && now <= due + slotMilliseconds) {
            return now < due ? due : now;
        }
    }
    anchored = true;
    anchor = now;
    slots = 0;
    return now;
}

bool framePacingNeeded(int swapRate, bool fixedStepClock) {
    if (fixedStepClock) return false;
    return swapRate <= 0 || swapRate > fastestPacedBySwaps;
}

void waitForFrameSlot(PlatformWindow* window) {
    const bool fixedStep = platformClockIsVirtual() && platformSimulatedDisplayHz() == 0;
    if (!framePacingNeeded(platformSwapRate(window), fixedStep)) {
        schedule.anchored = false;  // a later change of display starts afresh
        return;
    }
    const double now = platformClockMilliseconds();
    const double slot = schedule.nextSlot(now);
    if (slot > now) platformSleepUntil(slot);
}
