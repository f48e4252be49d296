// The start-up sequence: the archive unpacked, then every step that builds what the scenes draw,
// in order, stopping at the first that fails.
#pragma once

#include "demo/core/window_state.h"

// 1 when every step succeeded; 0 when one failed, after its box: the steps after it are not run.
int startDemo(WindowState* state, KeyState* keys);
// The start-up again in the same window and GL context, with the archive as it was unpacked: for
// a new pass after resetDemoState. 1, or 0 after the box of the step that failed.
int startDemoAgain(WindowState* state, KeyState* keys);
void stopDemo();
