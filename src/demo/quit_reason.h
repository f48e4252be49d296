// Why the run ended, for the exit status and the stats file. The first reason noted wins.
#pragma once

enum QuitReason {
    QUIT_NONE,
    QUIT_CREDITS,
    QUIT_ESCAPE,
    QUIT_CLOSE,
    QUIT_UNTIL,
    QUIT_STARTUP_FAILURE,
};

extern QuitReason quitReason;
// Set while a window is being opened and the start-up sequence runs: a quit then means a
// start-up step failed.
extern bool startupInProgress;

void noteQuitReason(QuitReason reason);
const char* quitReasonName(QuitReason reason);
