// The progress line on standard error: demo time done of the total, speed against real time,
// time left. Rewritten in place on a terminal; elsewhere a plain line every tenth of the way.
#pragma once

// until is the --until time, below 0 for none; loop is --loop. The line counts the run's whole:
// up to --until (which counts every pass of a loop), else to the end of the timeline, and for an
// endless loop each pass by itself. fromFirstFrame shows the line at once (a capture); otherwise
// it appears once the run has lasted a few seconds. framesPerSecond is the virtual clock's rate,
// 0 for the wall clock. Call after setFastForward.
void progressStart(float until, bool loop, bool fromFirstFrame, int framesPerSecond);
// After each drawn frame.
void progressAfterFrame();
// Before a window generation's teardown: after F1 the demo clock, and --until, start again.
void progressWindowClosed();
// Ends the line on a terminal.
void progressFinish();
