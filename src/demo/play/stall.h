// Stalls: a gap of more than a quarter second between two frames on the wall clock (a stopped
// process, a suspended machine, a window held by its title bar or minimised, a debugger, a hidden
// browser tab) is a pause of that length. The demo time goes on from where it was, so the scenes
// never get the gap as one step (the elastic bodies' explicit step blows up on it). The virtual
// clocks never stall: their frames are those of a run without this.
#pragma once

#include <cstdint>

#include "demo/core/run_state.h"
#include "demo/core/window_state.h"

// Called by the frame step before it reads the clock, with the tick count it is about to read.
// The gap is counted from the clock's last reading (a shown frame's, a hidden one's or a pause's
// turn), so the time a pause held is not part of it; after a stall the clock origin moves up by
// the gap, as a pause moves it, and the frame gets the demo time of the reading before.
void takeStallAsPause(WindowState* state, uint32_t tickCount);
