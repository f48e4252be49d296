#include "demo/fast_forward.h"

#include "demo/progress_bar.h"
#include "demo/run_controls.h"
#include "demo/stats.h"
#include "demo/timeline.h"
#include "platform/clock.h"
#include "platform/gl.h"

namespace {

const double barRedrawMs = 150.0;  // the bar is redrawn this often, in wall time

// Where the hidden frames are going and how the way there went.
struct FastForward {
    float startTime = 0.0f;   // --from
    float targetTime = 0.0f;  // where the hidden frames are going: --from, or a jump's end
    float leftFrom = 0.0f;    // the demo time the hidden frames left from, for the bar
    bool wallClockAfter = false;
    bool hiding = false;  // the target has not been reached yet
    bool inHiddenFrame = false;
    double startedAtMs = -1.0;  // the wall time of the first hidden frame of --from
    double reachedAfterMs = 0.0;
    bool reachedOnce = false;
    double barDrawnMs = -1.0e9;
    GLuint selectionHits[64];
};
FastForward fastForward;

// The demo time the next frame step will compute, computed the way it computes it.
bool nextFrameBeforeTarget(const WindowState* state) {
    if (!timeline.clockStarted) return true;
    int32_t elapsed = static_cast<int32_t>(platformTickCount() - state->clockOrigin);
    return static_cast<float>(elapsed) * 0.001f < fastForward.targetTime;
}

void handOver() {
    fastForward.hiding = false;
    if (fastForward.wallClockAfter) {
        platformContinueOnWallClock();
        platformSetVsync(true);
    }
    fastForward.wallClockAfter = false;
    if (!fastForward.reachedOnce && fastForward.startedAtMs >= 0.0) {
        fastForward.reachedAfterMs = platformProcessMilliseconds() - fastForward.startedAtMs;
    }
    fastForward.reachedOnce = true;
}

void showProgress(WindowState* state) {
    double now = platformProcessMilliseconds();
    if (now - fastForward.barDrawnMs < barRedrawMs) return;
    fastForward.barDrawnMs = now;
    float span = fastForward.targetTime - fastForward.leftFrom;
    float done = timeline.clockStarted ? demoClock.demoTime - fastForward.leftFrom : 0.0f;
    presentProgressBar(state, span > 0.0f ? done / span : 1.0f);
}

}  // namespace

void setFastForward(float from, int framesPerSecond) {
    fastForward.startTime = from;
    fastForwardAfterRestart(from, framesPerSecond);
}

void fastForwardAfterRestart(float from, int framesPerSecond) {
    routeDemoSounds();
    // A restart during a jump on the wall clock: the jump's own clock gives way first.
    if (fastForward.hiding && fastForward.wallClockAfter) {
        platformContinueOnWallClock();
        platformSetVsync(true);
    }
    fastForward.targetTime = from;
    fastForward.leftFrom = 0.0f;
    fastForward.hiding = from > 0.0f;
    fastForward.wallClockAfter = fastForward.hiding && framesPerSecond <= 0;
    fastForward.barDrawnMs = -1.0e9;
    if (fastForward.wallClockAfter) platformUseVirtualClock(60);
}

void fastForwardTo(float target) {
    if (fastForward.hiding) {
        fastForward.targetTime = target;
        return;
    }
    fastForward.targetTime = target;
    fastForward.leftFrom = demoClock.demoTime;
    fastForward.hiding = true;
    fastForward.barDrawnMs = -1.0e9;
    // On the wall clock the hidden frames step at 60 a second, going on from the tick count.
    fastForward.wallClockAfter = !platformClockIsVirtual();
    if (fastForward.wallClockAfter) platformUseVirtualClockAt(60, platformTickCount());
}

bool fastForwardRunning() { return fastForward.hiding; }
float fastForwardTarget() { return fastForward.targetTime; }

bool runHiddenFrame(WindowState* state) {
    if (!fastForward.hiding) return false;
    if (!nextFrameBeforeTarget(state)) {
        handOver();
        return false;
    }
    if (fastForward.startedAtMs < 0.0 && !fastForward.reachedOnce && fastForward.startTime > 0.0f) {
        fastForward.startedAtMs = platformProcessMilliseconds();
    }
    fastForward.inHiddenFrame = true;
    // The scenes' own vertices are held back; what GLU and the glyph lists still draw goes to the
    // selection mode, which rasterises nothing, clears nothing and leaves the driver's render
    // threads asleep. Both are set up afresh every frame: F1 may have brought a new context.
    platformHoldBackDrawing(true);
    glSelectBuffer(64, fastForward.selectionHits);
    glRenderMode(GL_SELECT);
    updateClockAndKeys(static_cast<int32_t>(platformTickCount() - state->clockOrigin));
    drawDemoFrame();
    runControlsAfterFrame(state);
    glRenderMode(GL_RENDER);
    platformHoldBackDrawing(false);
    // What the swap would have done to the clock.
    platformAdvanceVirtualFrame();
    fastForward.inHiddenFrame = false;
    // A pass of --loop that ends unseen shows its last frame, after which the next one starts.
    if (timeline.passEnded) {
        handOver();
        return true;
    }
    if (state->window) showProgress(state);
    return true;
}

bool frameIsHidden() { return fastForward.inHiddenFrame; }

float fastForwardFrom() { return fastForward.startTime; }
double fastForwardMilliseconds() { return fastForward.reachedAfterMs; }
