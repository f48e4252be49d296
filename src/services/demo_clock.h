// The demo clock's values as the scenes read them: the conductor's frame step stores them, the
// scenes and the particle fields only read them.
#pragma once

#include <cstdint>

#include "platform/gl.h"

extern const float sceneStartTimes[8];  // 21, 25, 29, 45, 106, 215, 217, 280

// Stored by the conductor at every frame (piFloat and the quadric by every start-up).
struct DemoClock {
    int32_t elapsedMs = 0;  // milliseconds since the clock origin
    float demoTime = 0.0f;  // elapsedMs x 0.001, recomputed at the top of every frame step
    float piFloat = 0.0f;
    GLUquadric* sharedQuadric = nullptr;
};
extern DemoClock& demoClock;  // kept by the conductor, which resets it
extern const int32_t explosionFrameCount;

// piFloat = 4 x atan2(1, 1) in single precision, as every start-up sets it.
void setPiFloat();
