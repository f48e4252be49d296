// The demo clock's values as the scenes read them: the conductor's frame step stores them, the
// scenes and the particle fields only read them.
#pragma once

#include <cstdint>

#include "platform/gl.h"

extern int32_t elapsedMs;  // milliseconds since the clock origin
extern float demoTime;     // elapsedMs x 0.001, recomputed at the top of every frame step
extern const float sceneStartTimes[8];  // 21, 25, 29, 45, 106, 215, 217, 280
extern float piFloat;
extern GLUquadric* sharedQuadric;
extern const int32_t explosionFrameCount;
