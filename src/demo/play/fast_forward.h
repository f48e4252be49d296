// Starting later than demo time 0 (--from T): every frame before T runs, so each scene's state at T
// is the one a run from the start has, but on the virtual clock and unseen and unheard.
#pragma once

#include "demo/core/window_state.h"

// from is the demo time to start showing at (0: from the start): --from, applied with the run's
// options, or where a start-up again (a jump back, Home, a new pass of --loop) is shown from.
// framesPerSecond is the --fps asked for: the hidden frames run at that rate, or at 60 when it is
// 0, and then the wall clock takes over at T. Call after the virtual clock has been set up.
void fastForwardAfterRestart(float from, int framesPerSecond);

// A jump forward (Right) from the demo time shown: the frames up to target run hidden from here.
// While hidden frames run already, only their target moves. On the wall clock they step at 60 a
// second, and the wall clock takes over again at target.
void fastForwardTo(float target);
bool fastForwardRunning();
float fastForwardTarget();

// Runs the next frame hidden when it still comes before T: the clock, the frame step and the run
// controls, with nothing rasterised, swapped or heard (the window shows a progress bar instead,
// redrawn a few times a second); then returns true. Returns false once T is
// reached (handing over to the shown run on the first such call) and whenever no T was given.
bool runHiddenFrame(WindowState* state);
