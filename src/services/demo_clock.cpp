/*
 * Supplies fixed scene timings and the clock's pi.
 */
#include "services/demo_clock.h"

#include <cmath>

const float sceneStartTimes[8] = {21.0f, 25.0f, 29.0f, 45.0f, 106.0f, 215.0f, 217.0f, 280.0f};
const int32_t explosionFrameCount = 20;

// atan2(1, 1) is pi/4; only the product is narrowed.
void setPiFloat() { demoClock.piFloat = static_cast<float>(4.0 * std::atan2(1.0, 1.0)); }
