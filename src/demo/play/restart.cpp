#include "demo/play/restart.h"

#include "demo/core/demo_state.h"
#include "demo/core/run_state.h"
#include "demo/play/fast_forward.h"
#include "demo/start/options.h"
#include "demo/start/shader_warm_thread.h"
#include "demo/start/start_up.h"
#include "platform/clock.h"
#include "platform/gl.h"

// The context's state stays on the attribute stacks while the demo plays (the scenes nest a few
// levels at most), so a restart can pop it back.
void keepStartingGlState() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
}

void returnToProcessStart(WindowState* state) {
    releaseDemoGlObjects(demoState());
    glPopClientAttrib();
    glPopAttrib();
    // The matrices are not on the attribute stack: as the new window left them.
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    applyPerspective(state->init.width, state->init.height);
    keepStartingGlState();
}

int restartDemo(WindowState* state, float from) {
    // The states drawn ahead bind the textures the restart deletes and names it remakes.
    finishShaderWarmThread();
    returnToProcessStart(state);
    // The first frame shows the back buffer undrawn, as after the first start-up.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // Every start sees the clocks the first one saw, so that it draws the same frames.
    const RunOptions* options = runState().options;
    int fps = options ? options->fps : 0;
    if (fps > 0) platformUseVirtualClock(fps);
    if (options && options->displayHz > 0) platformUseSimulatedDisplay(options->displayHz);
    fastForwardAfterRestart(from, fps);
    return startDemoAgain(state, state->keys);
}
