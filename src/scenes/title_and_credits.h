// The title card and the closing credits.
#pragma once

// The credits' vertical offset: -3.85 from the first frame step of the process, then moved only
// by the credits; the frame step ends the demo once it passes 10.85.
// The credits' progress: the process's, kept by a second start-up (F1), put
// back as at process start by resetDemoState.
struct CreditsState {
    float creditsScroll = 0.0f;
};
extern CreditsState& credits;  // kept by the conductor, which resets it
