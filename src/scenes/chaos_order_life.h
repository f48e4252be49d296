// Chaos, order and life, 45 to 106 s: the chaos field's particles wander in while "CHAOS"
// flashes, are set on orbits under "ORDER", feel a ring pull while "CHAOS", "MAKES", "LIFE"
// flash under a receding view, and end on the life helix.
// Its state is the process's: a second start-up keeps it, resetDemoState puts it back.
#pragma once

#include <cstdint>

// The chaos scene's progress: the process's, kept by a second start-up (F1), put
// back as at process start by resetDemoState.
struct ChaosOrderLifeState {
    float chaosSceneClock = 0.0f;  // seconds: the sum of the deltas received
    float chaosCameraZ = -20.0f;
    float wordFlashTime = -5.0f;  // the clock mark after which the next word frame comes
    int32_t wordFlashFrames = 0;  // word frames shown of the current flash
    int32_t wordIndex = 1;        // 1 "CHAOS", 2 "MAKES", 3 "LIFE"
    float orderStarted = 0.0f;    // 1.0 once the orbits have been set

    // What the last frame did: its phase (1 to 4), the word it printed ("" when none, null when it
    // was not a word frame) and how many chaos particles it drew.
    int32_t chaosPhase = 0;
    const char* chaosWordShown = nullptr;
    int32_t chaosParticlesDrawn = 0;
};
extern ChaosOrderLifeState& chaosOrderLife;  // kept by the conductor, which resets it
