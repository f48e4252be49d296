#include "demo/core/demo_end.h"

#include <cstdint>

#include "scenes/title_and_credits.h"

float demoEndTime(int framesPerSecond) {
    if (framesPerSecond <= 0) framesPerSecond = 60;
    float scroll = creditsScrollAtStart;
    float previous = 0.0f;
    // Frame k after the first (which draws nothing) is k whole ticks of 1000 / fps ms, fractions
    // carried, as the virtual clock counts them.
    for (int64_t k = 1;; ++k) {
        int64_t ms = k * 1000 / framesPerSecond;
        float time = static_cast<float>(static_cast<int32_t>(ms)) * 0.001f;
        if (time >= creditsStartTime) scroll += (time - previous) * creditsScrollRate;
        previous = time;
        if (static_cast<double>(scroll) > creditsScrollAtEnd) return time;
    }
}
