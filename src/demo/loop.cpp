#include "demo/loop.h"

#include "demo/demo_state.h"
#include "demo/fast_forward.h"
#include "demo/run_controls.h"
#include "platform/clock.h"
#include "platform/gl.h"

namespace {

const RunOptions* loopOptions = nullptr;

}  // namespace

void setLoop(const RunOptions* options) {
    loopOptions = options && options->loop ? options : nullptr;
    setLoopAfterCredits(loopOptions != nullptr);
}

bool looping() { return loopOptions != nullptr; }

// The context's state stays on the attribute stacks for the whole pass (the scenes nest a few
// levels at most), so a new pass can pop it back.
void keepStartingGlState() {
    if (!looping()) return;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
}

bool passEnded() { return looping() && timeline.passEnded; }

int startNextPass(WindowState* state) {
    float endedAt = demoClock.demoTime;
    releaseDemoGlObjects(demoState());

    // The matrices are not on the attribute stack: as the new window left them.
    glPopClientAttrib();
    glPopAttrib();
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    applyPerspective(state->init.width, state->init.height);
    keepStartingGlState();

    // Every pass sees the clocks the first one saw, so that it draws the same frames.
    if (loopOptions->fps > 0) platformUseVirtualClock(loopOptions->fps);
    if (loopOptions->displayHz > 0) platformUseSimulatedDisplay(loopOptions->displayHz);
    setFastForward(loopOptions->from, loopOptions->fps);
    runControlsNextPass(endedAt);
    return startDemoAgain(state, state->keys);
}
