// What the window shows while frames run unseen (--from, a jump): a thin bar over black.
#pragma once

#include "demo/core/window_state.h"

// Draws the bar filled to done (0 to 1) and shows it at once, without moving the virtual clock;
// then clears the back buffer to black, as a new context has it, so the next frame starts from
// the same buffer as a run that never showed the bar. The GL state is left as it was.
void presentProgressBar(WindowState* state, float done);
