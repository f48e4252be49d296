// Why the run ended, for the exit status and the stats file. The first reason noted wins, and once
// a quit signal has come every reason noted is the signal's.
#pragma once

enum QuitReason {
    QUIT_NONE,
    QUIT_CREDITS,
    QUIT_ESCAPE,
    QUIT_CLOSE,
    QUIT_UNTIL,
    QUIT_STARTUP_FAILURE,
    QUIT_SIGNAL,
};

extern QuitReason quitReason;
// The signal's number when quitReason is QUIT_SIGNAL, else 0.
extern int quitSignalNumber;
// Set while a window is being opened and the start-up sequence runs: a quit then means a
// start-up step failed.
extern bool startupInProgress;

void noteQuitReason(QuitReason reason);
const char* quitReasonName(QuitReason reason);
// "SIGINT", "SIGTERM", "SIGHUP", "SIGQUIT", else "SIG" and the number.
const char* signalName(int number);
// What the program returns: 1 after a failed start-up, 128 + the signal's number after a
// signal, else 3 when an output was lost, else 0.
int exitStatusFor(QuitReason reason, int signalNumber, bool outputLost);
