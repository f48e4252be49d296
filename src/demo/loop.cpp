#include "demo/loop.h"

#include "demo/demo_state.h"
#include "demo/fast_forward.h"
#include "demo/run_controls.h"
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

// The context's state stays on the attribute stacks for the whole pass (the scenes nest a few
// levels at most), so a new pass, or a restart by a key, can pop it back.
void keepStartingGlState() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
}

bool passEnded() { return looping() && timeline.passEnded; }

int restartDemo(WindowState* state, float from) {
    releaseDemoGlObjects(demoState());

    // The matrices are not on the attribute stack: as the new window left them.
    glPopClientAttrib();
    glPopAttrib();
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    applyPerspective(state->init.width, state->init.height);
    keepStartingGlState();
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
