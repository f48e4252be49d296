// The wait before each frame. At 60 Hz the display's own swaps keep the pace and nothing waits;
// faster or unsynchronised swaps wait for the next 1/60 s.
#include "demo/play/frame_pacing.h"

#include "demo/core/run_state.h"

#include "platform/clock.h"

namespace {

// This file's part of the run state.
FramePacing& pacing() { return runState().pacing; }

const double slotMilliseconds = 1000.0 / 60.0;
// Displays sold as 60 Hz run a little either side of it.
const int fastestPacedBySwaps = 61;
// A frame shorter than this did not wait for a 60 Hz display: its swap did not wait at all.
const double shortestSyncedFrameMs = 1000.0 / 66.0;
// Synchronised swaps may let two or three frames through at once (the driver's queue), never 12.
const int fastFramesToBelieve = 12;
const double freshStartGapMs = 250.0;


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

void SwapPaceWatch::frameStarting(double now, bool previousWaited) {
    const double length = now - lastStart;
    const bool fresh = lastStart < 0.0 || length < 0.0 || length > freshStartGapMs;
    lastStart = now;
    if (fresh) {
        fastInARow = 0;
        tooFast = false;
        return;
    }
    if (previousWaited) return;
    fastInARow = length < shortestSyncedFrameMs ? fastInARow + 1 : 0;
    if (fastInARow >= fastFramesToBelieve) tooFast = true;
}

bool framePacingNeeded(int swapRate, bool fixedStepClock) {
    if (fixedStepClock) return false;
    return swapRate <= 0 || swapRate > fastestPacedBySwaps;
}

void waitForFrameSlot(PlatformWindow* window) {
    const bool fixedStep = platformClockIsVirtual() && platformSimulatedDisplayHz() == 0;
    const double now = platformClockMilliseconds();
    // A new window, perhaps new swaps.
    if (window != pacing().watchedWindow) pacing().swapPace = SwapPaceWatch{};
    pacing().watchedWindow = window;
    pacing().swapPace.frameStarting(now, pacing().lastFrameWaited);
    pacing().lastFrameWaited = false;
    if (!framePacingNeeded(platformSwapRate(window), fixedStep) &&
        (fixedStep || !pacing().swapPace.tooFast)) {
        pacing().schedule.anchored = false;  // a later change of display starts afresh
        return;
    }
    const double slot = pacing().schedule.nextSlot(now);
    if (slot > now) {
        platformSleepUntil(slot);
        pacing().lastFrameWaited = true;
    }
}
