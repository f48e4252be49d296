#include "demo/play/stall.h"

#include "demo/core/run_state.h"
#include "demo/output/stats.h"
#include "demo/core/timeline.h"
#include "platform/clock.h"

namespace {

// This file's part of the run state.
StallWatch& watch() { return runState().stallWatch; }

}  // namespace

void takeStallAsPause(WindowState* state, uint32_t tickCount) {
    // The first frame sets the origin, after its clock reading: until the one after it, the gap
    // holds the start-up and that frame, which are not the demo's.
    const bool justStarted = !watch().clockWasStarted;
    watch().clockWasStarted = timeline.clockStarted;
    if (platformClockIsVirtual() || !timeline.clockStarted || justStarted) return;
    const int32_t gap = static_cast<int32_t>(tickCount - state->clockOrigin) - demoClock.elapsedMs;
    if (gap <= stallThresholdMs) return;
    state->clockOrigin += static_cast<uint32_t>(gap);
    statsRecordStall(gap);
}
