// The presents card, 29 to 45 s: the line "Vorlath Quimbero Presents..." flies in and past the
// camera, then the title picture on a bouncing ribbon under the glowing event logo.
// Its state is the process's: a second start-up keeps it, resetDemoState puts it back.
#pragma once

#include <cstdint>

// The presents card's progress: the process's, kept by a second start-up (F1), put
// back as at process start by resetDemoState.
struct PresentsCardState {
    float presentsClock = 0.0f;     // seconds: the sum of the deltas received
    float presentsDepth = -100.0f;  // z of the text
    float presentsSpin = 0.0f;      // degrees
    bool textParked = false;
    float cardX = 0.2f;  // the text's position first, the ribbon's centre afterwards
    float cardY = 0.2f;
    float cardVelocityY = 0.0f;
};
extern PresentsCardState& presentsCard;  // kept by the conductor, which resets it
