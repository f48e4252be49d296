// The logo explosion, 21 to 29 s: the grey square of shards recedes, and on the first frame after
// 25 s it bursts toward the viewer under a flash of explosion frames, with the explosion sound.
// All of it is process-wide and never reset, not even by a second start-up.
#pragma once

#include <cstdint>

extern float logoCameraZ;     // z offset of the whole scene
extern float explosionClock;  // seconds of explosion run so far
extern bool explodeSoundPlayed;
extern const float explosionDuration;

// What the last frame drew of the explosion sprite: how many times, and which animation frame
// (-1 when none).
extern int32_t explosionSpriteDraws;
extern int32_t explosionSpriteFrame;
