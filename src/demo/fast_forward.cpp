#include "demo/fast_forward.h"

#include "demo/run_controls.h"
#include "demo/stats.h"
#include "demo/timeline.h"
#include "platform/clock.h"
#include "platform/gl.h"

namespace {

float startTime = 0.0f;
bool wallClockAfter = false;
bool hiding = false;  // T has not been reached yet
bool inHiddenFrame = false;
double startedAtMs = -1.0;  // the wall time of the first hidden frame
double reachedAfterMs = 0.0;
GLuint selectionHits[64];

// The demo time the next frame step will compute, computed the way it computes it.
bool nextFrameBeforeStart(const WindowState* state) {
    if (!timeline.clockStarted) return true;
    int32_t elapsed = static_cast<int32_t>(platformTickCount() - state->clockOrigin);
    return static_cast<float>(elapsed) * 0.001f < startTime;
}

void handOver() {
    hiding = false;
    if (wallClockAfter) {
        platformContinueOnWallClock();
        platformSetVsync(true);
    }
    if (startedAtMs >= 0.0) reachedAfterMs = platformProcessMilliseconds() - startedAtMs;
}

}  // namespace

void setFastForward(float from, int framesPerSecond) {
    routeDemoSounds();
    startTime = from;
    hiding = from > 0.0f;
    wallClockAfter = hiding && framesPerSecond <= 0;
    if (wallClockAfter) platformUseVirtualClock(60);
}

bool runHiddenFrame(WindowState* state) {
    if (!hiding) return false;
    if (!nextFrameBeforeStart(state)) {
        handOver();
        return false;
    }
    if (startedAtMs < 0.0) startedAtMs = platformProcessMilliseconds();
    inHiddenFrame = true;
    // The scenes' own vertices are held back; what GLU and the glyph lists still draw goes to the
    // selection mode, which rasterises nothing, clears nothing and leaves the driver's render
    // threads asleep. Both are set up afresh every frame: F1 may have brought a new context.
    platformHoldBackDrawing(true);
    glSelectBuffer(64, selectionHits);
    glRenderMode(GL_SELECT);
    updateClockAndKeys(static_cast<int32_t>(platformTickCount() - state->clockOrigin));
    drawDemoFrame();
    runControlsAfterFrame(state);
    glRenderMode(GL_RENDER);
    platformHoldBackDrawing(false);
    // What the swap would have done to the clock.
    platformAdvanceVirtualFrame();
    inHiddenFrame = false;
    return true;
}

bool frameIsHidden() { return inHiddenFrame; }

float fastForwardFrom() { return startTime; }
double fastForwardMilliseconds() { return reachedAfterMs; }
