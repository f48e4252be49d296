#include "demo/entry.h"

#include "demo/core/quit_reason.h"
#include "demo/core/run_state.h"
#include "demo/output/capture.h"
#include "demo/output/progress.h"
#include "demo/play/fast_forward.h"
#include "demo/play/pump_turn.h"
#include "demo/play/restart.h"
#include "demo/start/demo_window.h"
#include "demo/start/options.h"
#include "demo/start/start_up.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "platform/window.h"

namespace {

// The run as turns of the platform's loop, so that a platform that owns its loop (the browser's
// frame callbacks) can drive it.
Generations& run() { return runState().generations; }

// Opens a window generation and starts the demo in it; false when no window could be made.
bool beginGeneration() {
    WindowState& state = run().window;
    state.init.fullScreen = fullScreenRequested;
    runState().quit.startupInProgress = true;
    // With no display at all there is no mode to switch to either: only the window fails.
    if (!platformVideoReady() || openDemoWindow(&state) != 1) {
        platformMessageBox("Error al crear la ventana de OpenGL", "Error",
                           MB_OK | MB_ICONEXCLAMATION);
        noteQuitReason(QUIT_STARTUP_FAILURE);
        keepRunning = 0;
        runState().quit.startupInProgress = false;
        return false;
    }
    keepStartingGlState();
    // A quit signal that came while the window was being made (a box may have waited for it)
    // ends the run before the start-up's work; a failed start-up ends it too, the steps
    // after the failure not run.
    const bool signalled = platformQuitSignal() != 0;
    if (signalled) noteQuitReason(QUIT_CLOSE);
    if (signalled || startDemo(&state, &run().keys) != 1) {
        quitDemo(&state);
        runState().quit.startupInProgress = false;
        run().pumping = false;
    } else {
        runState().quit.startupInProgress = false;
        run().pumping = true;
        platformAudioHeard();
    }
    return true;
}

void endGeneration() {
    run().pumping = false;
    captureWindowClosing();
    progressWindowClosed();
    stopDemo();
    closeDemoWindow(&run().window);
}

int runTurn(void*) {
    if (run().pumping) {
        if (pumpTurn(&run().window)) return -1;
        endGeneration();
        if (keepRunning != 1) return run().finish(0);
    }
    if (!beginGeneration()) return run().finish(0);
    if (!run().pumping) {
        endGeneration();
        if (keepRunning != 1) return run().finish(0);
    }
    return -1;
}

}  // namespace

void applyRunOptions(RunOptions* options) {
    RunState& run = runState();
    run.options = options;
    run.loopAfterCredits = options->loop;
    run.fastForward.startTime = options->from;
    fastForwardAfterRestart(options->from, options->fps);
}

int runDemo(bool windowed, int32_t width, int32_t height, int (*finish)(int entryResult)) {
    Generations& generations = run();
    WindowState& state = generations.window;
    state = WindowState{};
    state.keys = &generations.keys;
    state.init.application = &generations.application;
    state.init.fullScreen = windowed ? 0 : 1;
    state.init.width = width;
    state.init.height = height;
    sceneWidth = width;
    sceneHeight = height;

    if (!registerMainWindowClass(&generations.application)) {
        platformMessageBox("Error Registering Window Class!", "Error", MB_OK | MB_ICONEXCLAMATION);
        return finish(-1);
    }
    keepRunning = 1;
    fullScreenRequested = state.init.fullScreen;

    generations.finish = finish;
    generations.pumping = false;
    return platformRunLoop(runTurn, nullptr);
}
