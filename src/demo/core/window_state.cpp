/*
 * Ends the run or asks for the other display mode through messages posted to the window;
 * keepRunning is cleared even when there is no window.
 */
#include "demo/core/window_state.h"

#include "demo/core/quit_reason.h"
#include "services/archive.h"

int32_t keepRunning = 0;
int32_t fullScreenRequested = 0;

void quitDemo(WindowState* state) {
    if (startupInProgress) noteQuitReason(QUIT_STARTUP_FAILURE);
    deleteUnpackedFiles();
    if (state && state->window) platformPostMessage(state->window, WM_QUIT, 0, 0);
    keepRunning = 0;
}

void requestModeToggle(WindowState* state) {
    if (state && state->window) platformPostMessage(state->window, WM_TOGGLE_MODE, 0, 0);
}
