#include "demo/demo_end.h"

#include <cstdint>

namespace {

// The credits start at 280 s with their scroll at -3.85, move it 0.7 units a second of frame
// delta, and the frame that finds it above 10.85 ends the demo: 21 s of credits, give or take
// the rounding of single-precision sums.
const float creditsStart = 280.0f;
const float scrollAtStart = -3.85f;
const float scrollRate = 0.7f;
const double scrollAtEnd = 10.85;

}  // namespace

float demoEndTime(int framesPerSecond) {
    if (framesPerSecond <= 0) framesPerSecond = 60;
    float scroll = scrollAtStart;
    float previous = 0.0f;
    // Frame k after the first (which draws nothing) is k whole ticks of 1000 / fps ms, fractions
    // carried, as the virtual clock counts them.
    for (int64_t k = 1;; ++k) {
        int64_t ms = k * 1000 / framesPerSecond;
        float time = static_cast<float>(static_cast<int32_t>(ms)) * 0.001f;
        if (time >= creditsStart) scroll += (time - previous) * scrollRate;
        previous = time;
        if (static_cast<double>(scroll) > scrollAtEnd) return time;
    }
}
