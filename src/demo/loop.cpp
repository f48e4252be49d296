#include "demo/loop.h"

#include "demo/demo_state.h"
#include "demo/fast_forward.h"
#include "demo/restart.h"
#include "demo/run_controls.h"
#include "demo/warm_up_ahead.h"
#include "platform/clock.h"
#include "platform/gl.h"

namespace {

const RunOptions* runOptions = nullptr;

}  // namespace

void setLoop(const RunOptions* options) {
    runOptions = options;
    setLoopAfterCredits(looping());
}

bool looping() { return runOptions != nullptr && runOptions->loop; }

bool passEnded() { return looping() && timeline.passEnded; }

int restartDemo(WindowState* state, float from) {
    // The states drawn ahead bind the textures the restart deletes and names it remakes.
    finishWarmUpAhead();
    returnToProcessStart(state);
    // The first frame shows the back buffer undrawn, as after the first start-up.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Every start sees the clocks the first one saw, so that it draws the same frames.
    int fps = runOptions ? runOptions->fps : 0;
    if (fps > 0) platformUseVirtualClock(fps);
    if (runOptions && runOptions->displayHz > 0) platformUseSimulatedDisplay(runOptions->displayHz);
    fastForwardAfterRestart(from, fps);
    return startDemoAgain(state, state->keys);
}

int startNextPass(WindowState* state) {
    runControlsNextPass(demoClock.demoTime);
    return restartDemo(state, runOptions->from);
}
