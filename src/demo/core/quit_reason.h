// Why the run ended (RunState::quit), for the exit status and the stats file, and the way out.
// The first reason noted wins, and once a quit signal has come every reason noted is the signal's.
#pragma once

#include "demo/core/run_state.h"
#include "demo/core/window_state.h"


void noteQuitReason(QuitReason reason);
const char* quitReasonName(QuitReason reason);
// "SIGINT", "SIGTERM", "SIGHUP", "SIGQUIT", else "SIG" and the number.
const char* signalName(int number);
// What the program returns: 1 after a failed start-up, 128 + the signal's number after a
// signal, else 3 when an output was lost, else 0.
int exitStatusFor(QuitReason reason, int signalNumber, bool outputLost);

// The way out: deletes the unpacked files, posts WM_QUIT and clears keepRunning. A quit while the
// start-up runs is a failed start-up.
void quitDemo(WindowState* state);
// Asks the window for the other display mode (F1): a new window generation.
void requestModeToggle(WindowState* state);
