// When the demo ends by itself: the frame at which the credits have scrolled out.
#pragma once

// The demo time of the last frame of a run whose frames come framesPerSecond a second on the
// virtual clock (as --fps, --capture and the unseen frames of --from run them), found by running
// the credits' own arithmetic over those frames. About 301 s.
float demoEndTime(int framesPerSecond);
