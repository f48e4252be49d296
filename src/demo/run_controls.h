// What the command line asks of a run while it plays: shots, key presses and an early end.
#pragma once

#include "demo/demo_window.h"
#include "demo/options.h"

void setRunOptions(RunOptions* options);
// After the frame step, before the swap: saves due shots, injects due key presses, and quits
// when the --until time has come.
void runControlsAfterFrame(WindowState* state);
// How many of the requested shots could not be written.
int shotsNotWritten();
// After the run: says on standard error which shots' times it never reached (it was cut short)
// and returns how many.
int reportShotsNotReached();
