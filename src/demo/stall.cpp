#include "demo/stall.h"

#include "demo/stats.h"
#include "demo/timeline.h"
#include "platform/clock.h"

namespace {

// Whether the clock had started at the frame step before.
struct StallWatch {
    bool clockWasStarted = true;
};
StallWatch watch;

}  // namespace

void takeStallAsPause(WindowState* state, uint32_t tickCount) {
    // The first frame sets the origin, after its clock reading: until the one after it, the gap
    // holds the start-up and that frame, which are not the demo's.
    const bool justStarted = !watch.clockWasStarted;
    watch.clockWasStarted = timeline.clockStarted;
    if (platformClockIsVirtual() || !timeline.clockStarted || justStarted) return;
    const int32_t gap = static_cast<int32_t>(tickCount - state->clockOrigin) - demoClock.elapsedMs;
    if (gap <= stallThresholdMs) return;
    state->clockOrigin += static_cast<uint32_t>(gap);
    statsRecordStall(gap);
}
