// Keeps the pump at 60 frames a second. The choreography counts frames (word flashes of 3 to 60
// frames, the duel's turns and zooms by so much a frame), so it plays as written only at 60.
#pragma once

#include "platform/window.h"

// The schedule of frame slots 1/60 s apart, anchored at the first frame it is asked about.
struct FrameSchedule {
    virtual ~FrameSchedule() {}
    bool anchored = false;
    double anchor = 0.0;  // milliseconds
    long long slots = 0;  // slots since the anchor
    // The clock time the frame starting at now should wait for (now itself when it is due).
    // A frame more than a slot late starts a new schedule instead of rushing to catch up, and so
    // does a clock that was set back.
    double nextSlot(double now);
};

// What the swaps really do, whatever the driver says of them: frames that did not wait for a slot
// follow the swaps' own pace, and a run of them each shorter than a 66 Hz refresh means the swaps
// do not wait for a 60 Hz display (a driver that reports a swap interval it does not keep, as
// Wine's does on a display without vertical sync).
struct SwapPaceWatch {
    virtual ~SwapPaceWatch() {}
    double lastStart = -1.0;  // milliseconds; below 0 before the first frame
    int fastInARow = 0;
    bool tooFast = false;  // once seen, kept until the watch starts afresh
    // Called as each frame starts, before any wait; previousWaited says whether the frame before
    // it waited for its slot (its length then tells nothing of the swaps). A gap of a quarter
    // second (start-up, a new window, a pause) starts the watch afresh.
    void frameStarting(double now, bool previousWaited);
};

// Whether the pump must wait for the slots: swaps could come faster than 60 a second (a display
// above 60 Hz, or swaps that do not wait at all), and the clock is not the --fps one.
bool framePacingNeeded(int swapRate, bool fixedStepClock);

// Called by the pump before each frame: waits for the frame's slot when pacing is needed, or when
// the swaps are seen to come faster than the display's rate.
void waitForFrameSlot(PlatformWindow* window);
