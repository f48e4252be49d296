// What the command line asks of a run while it plays: shots, key presses and an early end.
#pragma once

#include "demo/core/run_state.h"
#include "demo/core/window_state.h"
#include "demo/start/options.h"

// After the frame step, before the swap: saves due shots, injects due key presses, and quits
// when the --until time has come. A hidden frame passes over the shots and presses it reaches:
// they come when their time is played again, after a restart that goes back before them.
void runControlsAfterFrame(WindowState* state);
// While paused, once per turn: the presses of the paused demo time, one key at a time. True when
// it posted a key message.
bool runControlsWhilePaused(WindowState* state);
// The demo went back to start again (Left, Home): what a jump passed over comes again.
void runControlsRestarted();
// How many of the requested shots could not be written.
int shotsNotWritten();
// With --loop: the pass that ended at demo time endedAt is over; the shots and presses come
// again in the next, and --until counts on from endedAt.
void runControlsNextPass(float endedAt);
// After the run: says on standard error which shots' times it never reached (it was cut short)
// and returns how many.
int reportShotsNotReached();
