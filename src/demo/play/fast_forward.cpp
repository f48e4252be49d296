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

// This file's part of the run state.
FastForward& fastForward() { return runState().fastForward; }

const double barRedrawMs = 150.0;  // the bar is redrawn this often, in wall time


// The demo time the next frame step will compute, computed the way it computes it.
bool nextFrameBeforeTarget(const WindowState* state) {
    if (!timeline.clockStarted) return true;
    int32_t elapsed = static_cast<int32_t>(platformTickCount() - state->clockOrigin);
    return static_cast<float>(elapsed) * 0.001f < fastForward().targetTime;
}

void handOver() {
    fastForward().hiding = false;
    if (fastForward().wallClockAfter) {
        platformContinueOnWallClock();
        platformSetVsync(true);
    }
    fastForward().wallClockAfter = false;
    if (!fastForward().reachedOnce && fastForward().startedAtMs >= 0.0) {
        fastForward().reachedAfterMs = platformProcessMilliseconds() - fastForward().startedAtMs;
    }
    fastForward().reachedOnce = true;
}

void showProgress(WindowState* state) {
    double now = platformProcessMilliseconds();
    if (now - fastForward().barDrawnMs < barRedrawMs) return;
    fastForward().barDrawnMs = now;
    float span = fastForward().targetTime - fastForward().leftFrom;
    float done = timeline.clockStarted ? demoClock.demoTime - fastForward().leftFrom : 0.0f;
    presentProgressBar(state, span > 0.0f ? done / span : 1.0f);
}

}  // namespace

void fastForwardAfterRestart(float from, int framesPerSecond) {
    routeDemoSounds(statsRecordSound);
    // A restart during a jump on the wall clock: the jump's own clock gives way first.
    if (fastForward().hiding && fastForward().wallClockAfter) {
        platformContinueOnWallClock();
        platformSetVsync(true);
    }
    fastForward().targetTime = from;
    fastForward().leftFrom = 0.0f;
    fastForward().hiding = from > 0.0f;
    fastForward().wallClockAfter = fastForward().hiding && framesPerSecond <= 0;
    fastForward().barDrawnMs = -1.0e9;
    if (fastForward().wallClockAfter) platformUseVirtualClock(60);
}

void fastForwardTo(float target) {
    if (fastForward().hiding) {
        fastForward().targetTime = target;
        return;
    }
    fastForward().targetTime = target;
    fastForward().leftFrom = demoClock.demoTime;
    fastForward().hiding = true;
    fastForward().barDrawnMs = -1.0e9;
    // On the wall clock the hidden frames step at 60 a second, going on from the tick count.
    fastForward().wallClockAfter = !platformClockIsVirtual();
    if (fastForward().wallClockAfter) platformUseVirtualClockAt(60, platformTickCount());
}

bool fastForwardRunning() { return fastForward().hiding; }
float fastForwardTarget() { return fastForward().targetTime; }

bool runHiddenFrame(WindowState* state) {
    if (!fastForward().hiding) return false;
    if (!nextFrameBeforeTarget(state)) {
        handOver();
        return false;
    }
    const FastForward& way = fastForward();
    if (way.startedAtMs < 0.0 && !way.reachedOnce && way.startTime > 0.0f) {
        fastForward().startedAtMs = platformProcessMilliseconds();
    }
    fastForward().inHiddenFrame = true;
    // The scenes' own vertices are held back; what GLU and the glyph lists still draw goes to the
    // selection mode, which rasterises nothing, clears nothing and leaves the driver's render
    // threads asleep. Both are set up afresh every frame: F1 may have brought a new context.
    platformHoldBackDrawing(true);
    glSelectBuffer(64, fastForward().selectionHits);
    glRenderMode(GL_SELECT);
    updateClockAndKeys(static_cast<int32_t>(platformTickCount() - state->clockOrigin));
    drawDemoFrame();
    runControlsAfterFrame(state);
    glRenderMode(GL_RENDER);
    platformHoldBackDrawing(false);
    // What the swap would have done to the clock.
    platformAdvanceVirtualFrame();
    fastForward().inHiddenFrame = false;
    // A pass of --loop that ends unseen shows its last frame, after which the next one starts.
    if (timeline.passEnded) {
        handOver();
        return true;
    }
    if (state->window) showProgress(state);
    return true;
}
