// The progress line on standard error: demo time done of the total, speed against real time,
// time left. Rewritten in place on a terminal; elsewhere a plain line every tenth of the way.
#pragma once

// until is the --until time, below 0 for the whole demo. fromFirstFrame shows the line at once
// (a capture); otherwise it appears once the run has lasted a few seconds. framesPerSecond is
// the virtual clock's rate, 0 for the wall clock.
void progressStart(float until, bool fromFirstFrame, int framesPerSecond);
// After each drawn frame.
void progressAfterFrame();
// Ends the line on a terminal.
void progressFinish();
