// Keeps the pump at 60 frames a second. The choreography counts frames (word flashes of 3 to 60
// frames, the duel's turns and zooms by so much a frame), so it plays as written only at 60.
#pragma once

#include "demo/core/run_state.h"
#include "platform/window.h"


// Whether the pump must wait for the slots: swaps could come faster than 60 a second (a display
// above 60 Hz, or swaps that do not wait at all), and the clock is not the --fps one.
bool framePacingNeeded(int swapRate, bool fixedStepClock);

// Called by the pump before each frame: waits for the frame's slot when pacing is needed, or when
// the swaps are seen to come faster than the display's rate.
void waitForFrameSlot(PlatformWindow* window);
