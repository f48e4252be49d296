// Chaos, order and life, 45 to 106 s: the chaos field's particles wander in while "CHAOS"
// flashes, are set on orbits under "ORDER", feel a ring pull while "CHAOS", "MAKES", "LIFE"
// flash under a receding view, and end on the life helix.
// All of it is process-wide and never reset, not even by a second start-up.
#pragma once

#include <cstdint>

extern float chaosSceneClock;  // seconds: the sum of the deltas received
extern float chaosCameraZ;
extern float wordFlashTime;    // the clock mark after which the next word frame comes
extern int32_t wordFlashFrames;  // word frames shown of the current flash
extern int32_t wordIndex;      // 1 "CHAOS", 2 "MAKES", 3 "LIFE"
extern float orderStarted;     // 1.0 once the orbits have been set

// What the last frame did: its phase (1 to 4), the word it printed ("" when none, null when it
// was not a word frame) and how many chaos particles it drew.
extern int32_t chaosPhase;
extern const char* chaosWordShown;
extern int32_t chaosParticlesDrawn;

// The chaos field's live particles: none when the field could not be built.
int32_t liveChaosCount();
// Flattens the first count chaos particles onto z = 0 for good and draws them textured.
void drawChaosField(int32_t count);
