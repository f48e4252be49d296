// Starting the demo again in the window and GL context it has: what --loop does after the
// credits, and what a restart or a jump back builds on.
#pragma once

#include "demo/core/window_state.h"

// Keeps the GL state of a context that has just been made, for a restart to return to. Called by
// every window generation right after the window opens, before the start-up.
void keepStartingGlState();

// Puts the demo as at process start, in the current context: deletes the state's GL objects,
// resets every state (resetDemoState), and gives back the GL state and matrices the context had
// when the window opened. The archive stays unpacked and the clocks are not touched. Then:
// startDemoAgain, on the first frame of which the demo clock starts again from zero.
void returnToProcessStart(WindowState* state);

// Puts the demo back as at process start (returnToProcessStart) and runs the start-up again in
// the same context, to show it from demo time from (the frames before it run unseen), with the
// virtual clock at its start: what Home, Left and a new pass of --loop do. 1, or 0 after the box
// of the start-up step that failed.
int restartDemo(WindowState* state, float from);
