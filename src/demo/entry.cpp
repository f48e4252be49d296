#include "demo/entry.h"

#include "demo/capture.h"
#include "demo/demo_window.h"
#include "demo/fast_forward.h"
#include "demo/frame_pacing.h"
#include "demo/progress.h"
#include "demo/quit_reason.h"
#include "demo/run_controls.h"
#include "demo/stats.h"
#include "demo/timeline.h"
#include "demo/warm_up.h"
#include "platform/clock.h"
#include "platform/gl.h"
#include "platform/message_box.h"

namespace {

// Draws whenever the queue is empty and the window is visible; waits only while minimised.
void pumpMessages(WindowState* state) {
    for (;;) {
        PlatformMessage message;
        if (platformPeekMessage(&message)) {
            if (message.message == WM_QUIT) return;
            platformDispatchMessage(message);
            continue;
        }
        if (state->visible != 1) {
            platformWaitMessage();
            continue;
        }
        if (runHiddenFrame(state)) continue;
        waitForFrameSlot(state->window);
        statsBeginFrame();
        updateClockAndKeys(static_cast<int32_t>(platformTickCount() - state->clockOrigin));
        warmUpBeforeFrame();
        drawDemoFrame();
        if (frameScene >= 0) warmUpAfterFrame();
        platformResolveFrame(state->window);
        runControlsAfterFrame(state);
        if (statsEnabled()) glFinish();  // so the frame's time includes the GL work
        captureAfterFrame(state);        // before the swap: the back buffer is the frame
        platformSwapBuffers(state->window);
        statsEndFrame(frameScene);
        progressAfterFrame();
    }
}

}  // namespace

int runDemo(bool windowed, int32_t width, int32_t height) {
    static Application application;
    static KeyState keys;
    static WindowState state;
    state = WindowState{};
    state.keys = &keys;
    state.init.application = &application;
    state.init.fullScreen = windowed ? 0 : 1;
    state.init.width = width;
    state.init.height = height;
    sceneWidth = width;
    sceneHeight = height;

    if (!registerMainWindowClass(&application)) {
        platformMessageBox("Error Registering Window Class!", "Error", MB_OK | MB_ICONEXCLAMATION);
        return -1;
    }
    keepRunning = 1;
    fullScreenRequested = state.init.fullScreen;

    do {
        state.init.fullScreen = fullScreenRequested;
        startupInProgress = true;
        if (openDemoWindow(&state) != 1) {
            platformMessageBox("Error al crear la ventana de OpenGL", "Error",
                               MB_OK | MB_ICONEXCLAMATION);
            noteQuitReason(QUIT_STARTUP_FAILURE);
            keepRunning = 0;
            startupInProgress = false;
            break;
        }
        int started = startDemo(&state, &keys);
        startupInProgress = false;
        if (!started) {
            quitDemo(&state);
        } else {
            pumpMessages(&state);
        }
        captureWindowClosing();
        stopDemo();
        closeDemoWindow(&state);
    } while (keepRunning == 1);
    return 0;
}
