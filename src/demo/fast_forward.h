// Starting later than demo time 0 (--from T): every frame before T runs, so each scene's state at T
// is the one a run from the start has, but on the virtual clock and unseen and unheard.
#pragma once

#include "demo/demo_window.h"

// from is the demo time to start showing at (0: from the start). framesPerSecond is the --fps
// asked for: the hidden frames run at that rate, or at 60 when it is 0, and then the wall clock
// takes over at T. Call after the virtual clock has been set up for the run.
void setFastForward(float from, int framesPerSecond);

// The same for a start-up again (a jump back, Home, a new pass of --loop), where from is where
// the new start is shown from; fastForwardFrom still tells the --from of the run.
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

// Whether the frame being run is a hidden one: its sounds stay silent, its pixels unread.
bool frameIsHidden();

// For the stats file: the start time asked for, and the wall time spent reaching it.
float fastForwardFrom();
double fastForwardMilliseconds();
