#include "demo/play/fast_forward.h"

#include "demo/core/run_state.h"
#include "demo/output/progress_bar.h"
#include "demo/play/run_controls.h"
#include "demo/output/sound_route.h"
#include "demo/output/stats.h"
#include "demo/core/timeline.h"
#include "platform/clock.h"
#include "platform/gl.h"

namespace {

const double barRedrawMs = 150.0;  // the bar is redrawn this often, in wall time


// The demo time the next frame step will compute, computed the way it computes it.
bool nextFrameBeforeTarget(const WindowState* state) {
    if (!timeline.clockStarted) return true;
    int32_t elapsed = static_cast<int32_t>(platformTickCount() - state->clockOrigin);
    return static_cast<float>(elapsed) * 0.001f < runState().fastForward.targetTime;
}

void handOver() {
    runState().fastForward.hiding = false;
    if (runState().fastForward.wallClockAfter) {
        platformContinueOnWallClock();
        platformSetVsync(true);
    }
    runState().fastForward.wallClockAfter = false;
    if (!runState().fastForward.reachedOnce && runState().fastForward.startedAtMs >= 0.0) {
        runState().fastForward.reachedAfterMs = platformProcessMilliseconds() - runState().fastForward.startedAtMs;
    }
    runState().fastForward.reachedOnce = true;
}

void showProgress(WindowState* state) {
    double now = platformProcessMilliseconds();
    if (now - runState().fastForward.barDrawnMs < barRedrawMs) return;
    runState().fastForward.barDrawnMs = now;
    float span = runState().fastForward.targetTime - runState().fastForward.leftFrom;
    float done = timeline.clockStarted ? demoClock.demoTime - runState().fastForward.leftFrom : 0.0f;
    presentProgressBar(state, span > 0.0f ? done / span : 1.0f);
}

}  // namespace

void fastForwardAfterRestart(float from, int framesPerSecond) {
    routeDemoSounds(statsRecordSound);
    // A restart during a jump on the wall clock: the jump's own clock gives way first.
    if (runState().fastForward.hiding && runState().fastForward.wallClockAfter) {
        platformContinueOnWallClock();
        platformSetVsync(true);
    }
    runState().fastForward.targetTime = from;
    runState().fastForward.leftFrom = 0.0f;
    runState().fastForward.hiding = from > 0.0f;
    runState().fastForward.wallClockAfter = runState().fastForward.hiding && framesPerSecond <= 0;
    runState().fastForward.barDrawnMs = -1.0e9;
    if (runState().fastForward.wallClockAfter) platformUseVirtualClock(60);
}

void fastForwardTo(float target) {
    if (runState().fastForward.hiding) {
        runState().fastForward.targetTime = target;
        return;
    }
    runState().fastForward.targetTime = target;
    runState().fastForward.leftFrom = demoClock.demoTime;
    runState().fastForward.hiding = true;
    runState().fastForward.barDrawnMs = -1.0e9;
    // On the wall clock the hidden frames step at 60 a second, going on from the tick count.
    runState().fastForward.wallClockAfter = !platformClockIsVirtual();
    if (runState().fastForward.wallClockAfter) platformUseVirtualClockAt(60, platformTickCount());
}

bool fastForwardRunning() { return runState().fastForward.hiding; }
float fastForwardTarget() { return runState().fastForward.targetTime; }

bool runHiddenFrame(WindowState* state) {
    if (!runState().fastForward.hiding) return false;
    if (!nextFrameBeforeTarget(state)) {
        handOver();
        return false;
    }
    if (runState().fastForward.startedAtMs < 0.0 && !runState().fastForward.reachedOnce && runState().fastForward.startTime > 0.0f) {
        runState().fastForward.startedAtMs = platformProcessMilliseconds();
    }
    runState().fastForward.inHiddenFrame = true;
    // The scenes' own vertices are held back; what GLU and the glyph lists still draw goes to the
    // selection mode, which rasterises nothing, clears nothing and leaves the driver's render
    // threads asleep. Both are set up afresh every frame: F1 may have brought a new context.
    platformHoldBackDrawing(true);
    glSelectBuffer(64, runState().fastForward.selectionHits);
    glRenderMode(GL_SELECT);
    updateClockAndKeys(static_cast<int32_t>(platformTickCount() - state->clockOrigin));
    drawDemoFrame();
    runControlsAfterFrame(state);
    glRenderMode(GL_RENDER);
    platformHoldBackDrawing(false);
    // What the swap would have done to the clock.
    platformAdvanceVirtualFrame();
    runState().fastForward.inHiddenFrame = false;
    // A pass of --loop that ends unseen shows its last frame, after which the next one starts.
    if (timeline.passEnded) {
        handOver();
        return true;
    }
    if (state->window) showProgress(state);
    return true;
}
