// The title card and the closing credits.
#pragma once

// The credits start at 280 s with their scroll at -3.85, move it 0.7 units a second of frame
// delta, and the frame that finds it above 10.85 ends the demo: 21 s of credits, give or take
// the rounding of single-precision sums.
const float creditsStartTime = 280.0f;
const float creditsScrollAtStart = -3.85f;
const float creditsScrollRate = 0.7f;
const double creditsScrollAtEnd = 10.85;

// The credits' vertical offset: creditsScrollAtStart from the first frame step of the process,
// then moved only by the credits; the frame step ends the demo once it passes creditsScrollAtEnd.
// The credits' progress: the process's, kept by a second start-up (F1), put
// back as at process start by resetDemoState.
struct CreditsState {
    float creditsScroll = 0.0f;
};
extern CreditsState& credits;  // kept by the conductor, which resets it
