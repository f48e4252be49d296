// The logo explosion, 21 to 29 s: the grey square of shards recedes, and on the first frame after
// 25 s it bursts toward the viewer under a flash of explosion frames, with the explosion sound.
// Its state is the process's: a second start-up keeps it, resetDemoState puts it back.
#pragma once

#include <cstdint>

extern const float explosionDuration;

// The logo explosion's progress: the process's, kept by a second start-up (F1), put
// back as at process start by resetDemoState.
struct LogoExplosionState {
    float logoCameraZ = -5.0f;    // z offset of the whole scene
    float explosionClock = 0.0f;  // seconds of explosion run so far
    bool explodeSoundPlayed = false;

    // What the last frame drew of the explosion sprite: how many times, and which animation frame
    // (-1 when none).
    int32_t explosionSpriteDraws = 0;
    int32_t explosionSpriteFrame = -1;
};
extern LogoExplosionState& logoExplosion;  // kept by the conductor, which resets it
