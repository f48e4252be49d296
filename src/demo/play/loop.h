// --loop: after the credits the demo starts again (restart.h) from demo time 0, with every state as
// at process start, in the same window and GL context, with the archive still unpacked.
#pragma once

#include "demo/core/window_state.h"

// Whether the run's options ask for the loop (none applied: off).
bool looping();

// True when the frame just shown ended a pass.
bool passEnded();
// A new pass: restartDemo at --from, with the shots and presses armed again. 1, or 0 as there.
int startNextPass(WindowState* state);
