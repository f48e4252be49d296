// --loop: after the credits the demo starts again from demo time 0, with every state as at process
// start, in the same window and GL context, with the archive still unpacked.
#pragma once

#include "demo/demo_window.h"
#include "demo/options.h"

// The run's options; the loop is on when they ask for it (null: off).
void setLoop(const RunOptions* options);
bool looping();

// True when the frame just shown ended a pass.
bool passEnded();
// Puts the demo back as at process start (returnToProcessStart) and runs the start-up again in
// the same context, to show it from demo time from (the frames before it run unseen), with the
// virtual clock at its start. 1, or 0 after the box of the start-up step that failed.
int restartDemo(WindowState* state, float from);
// A new pass: restartDemo at --from, with the shots and presses armed again. 1, or 0 as there.
int startNextPass(WindowState* state);
