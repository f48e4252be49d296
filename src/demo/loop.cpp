#include "demo/loop.h"

#include "demo/demo_state.h"
#include "demo/fast_forward.h"
#include "demo/restart.h"
#include "demo/run_controls.h"
#include "platform/clock.h"

namespace {

const RunOptions* loopOptions = nullptr;

}  // namespace

void setLoop(const RunOptions* options) {
    loopOptions = options && options->loop ? options : nullptr;
    setLoopAfterCredits(loopOptions != nullptr);
}

bool looping() { return loopOptions != nullptr; }

bool passEnded() { return looping() && timeline.passEnded; }

int startNextPass(WindowState* state) {
    float endedAt = demoClock.demoTime;
    returnToProcessStart(state);

    // Every pass sees the clocks the first one saw, so that it draws the same frames.
    if (loopOptions->fps > 0) platformUseVirtualClock(loopOptions->fps);
    if (loopOptions->displayHz > 0) platformUseSimulatedDisplay(loopOptions->displayHz);
    setFastForward(loopOptions->from, loopOptions->fps);
    runControlsNextPass(endedAt);
    return startDemoAgain(state, state->keys);
}
