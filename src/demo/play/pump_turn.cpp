/*
 * Spends each turn on one thing: a message, a wait, a held pause, a hidden frame or a shown frame.
 * Messages go first, so a frame runs only once the queue is empty. A shown frame is timed, drawn,
 * captured and then swapped.
 */
#include "demo/play/pump_turn.h"

#include "demo/core/quit_reason.h"
#include "demo/core/run_state.h"
#include "demo/core/timeline.h"
#include "demo/output/capture.h"
#include "demo/output/progress.h"
#include "demo/output/stats.h"
#include "demo/play/fast_forward.h"
#include "demo/play/frame_pacing.h"
#include "demo/play/loop.h"
#include "demo/play/player.h"
#include "demo/play/run_controls.h"
#include "demo/play/stall.h"
#include "demo/start/first_frames_work.h"
#include "platform/clock.h"
#include "platform/gl.h"
#include "platform/window.h"

bool pumpTurn(WindowState* state) {
    PlatformMessage message;
    if (platformPeekMessage(&message)) {
        if (message.message == WM_QUIT) return false;
        platformDispatchMessage(message);
        return true;
    }
    if (state->visible != 1) {
        platformWaitMessage();
        return true;
    }
    if (runPlayerTurn(state)) return true;
    if (runHiddenFrame(state)) return true;
    waitForFrameSlot(state->window);
    statsBeginFrame();
    // Must precede the clock reading below. If the last reading was 5000 ms and the ticks now give
    // 7000, clockOrigin moves up by 2000 and the wall clock reads 5000 again.
    takeStallAsPause(state, platformTickCount());
    updateClockAndKeys(static_cast<int32_t>(platformTickCount() - state->clockOrigin));
    warmUpBeforeFrame();
    drawDemoFrame();
    if (timeline.frameScene >= 0) warmUpAfterFrame();
    platformResolveFrame(state->window);
    runControlsAfterFrame(state);
    if (statsEnabled()) glFinish();  // so the frame's time includes the GL work
    captureAfterFrame(state);        // before the swap: the back buffer is the frame
    platformSwapBuffers(state->window);
    statsEndFrame(timeline.frameScene);
    progressAfterFrame();
    // Follows the swap, so the pass's last frame is shown before restartDemo clears the back
    // buffer.
    if (passEnded() && startNextPass(state) != 1) {
        noteQuitReason(QUIT_STARTUP_FAILURE);
        quitDemo(state);
    }
    return true;
}
