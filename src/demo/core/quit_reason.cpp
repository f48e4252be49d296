/*
 * Records why the run ended, turns that into a name and an exit status, and starts the shutdown.
 * The reason lives in the shared run state, so quitDemo can note a failed start-up without
 * overwriting one its caller has just noted.
 */
#include "demo/core/quit_reason.h"

#include <cstdio>

#include "platform/window.h"
#include "services/archive.h"

namespace {

// This file's part of the run state.
QuitState& quit() { return runState().quit; }

}  // namespace

void noteQuitReason(QuitReason reason) {
    if (quit().reason != QUIT_NONE) return;
    // Whatever ends the run after a signal (a close, a start-up step it cut short) is its doing.
    int signal = platformQuitSignal();
    // Replaces the caller's reason: Escape handled after SIGINT is stored as QUIT_SIGNAL with
    // number 2, which exitStatusFor turns into 130.
    if (signal != 0) {
        quit().reason = QUIT_SIGNAL;
        quit().signalNumber = signal;
        return;
    }
    quit().reason = reason;
}

const char* quitReasonName(QuitReason reason) {
    switch (reason) {
        case QUIT_CREDITS: return "credits";
        case QUIT_ESCAPE: return "escape";
        case QUIT_CLOSE: return "close";
        case QUIT_UNTIL: return "until";
        case QUIT_STARTUP_FAILURE: return "startup-failure";
        case QUIT_SIGNAL: return "signal";
        case QUIT_NONE: break;
    }
    return "none";
}

const char* signalName(int number) {
    switch (number) {
        case 1: return "SIGHUP";
        case 2: return "SIGINT";
        case 3: return "SIGQUIT";
        case 15: return "SIGTERM";
        default: break;
    }
    // Static because the pointer outlives the call; the next unlisted number overwrites it. The
    // longest int gives 14 characters and the terminator, which fit.
    static char other[16];
    std::snprintf(other, sizeof other, "SIG%d", number);
    return other;
}

int exitStatusFor(QuitReason reason, int signalNumber, bool outputLost) {
    if (reason == QUIT_STARTUP_FAILURE) return 1;
    if (reason == QUIT_SIGNAL) return 128 + signalNumber;
    return outputLost ? 3 : 0;
}

void quitDemo(WindowState* state) {
    if (quit().startupInProgress) noteQuitReason(QUIT_STARTUP_FAILURE);
    deleteUnpackedFiles();
    if (state && state->window) platformPostMessage(state->window, WM_QUIT, 0, 0);
    // Cleared even without a window to post to, so runTurn finishes instead of opening another
    // generation.
    keepRunning = 0;
}

void requestModeToggle(WindowState* state) {
    if (state && state->window) platformPostMessage(state->window, WM_TOGGLE_MODE, 0, 0);
}
