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

// Whether the pump must wait for the slots: swaps could come faster than 60 a second (a display
// above 60 Hz, or swaps that do not wait at all), and the clock is not the --fps one.
bool framePacingNeeded(int swapRate, bool fixedStepClock);

// Called by the pump before each frame: waits for the frame's slot when pacing is needed.
void waitForFrameSlot(PlatformWindow* window);
