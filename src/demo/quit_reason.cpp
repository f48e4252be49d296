/*
 * Holds the reason the run ended and turns it into a word.
 */
#include "demo/quit_reason.h"

QuitReason quitReason = QUIT_NONE;
bool startupInProgress = false;

void noteQuitReason(QuitReason reason) {
    // QUIT_UNTIL followed by QUIT_CLOSE stays QUIT_UNTIL.
    if (quitReason == QUIT_NONE) quitReason = reason;
}

const char* quitReasonName(QuitReason reason) {
    switch (reason) {
        case QUIT_CREDITS: return "credits";
        case QUIT_ESCAPE: return "escape";
        case QUIT_CLOSE: return "close";
        case QUIT_UNTIL: return "until";
        case QUIT_STARTUP_FAILURE: return "startup-failure";
        // Shares the fallback below with values outside the enum.
        case QUIT_NONE: break;
    }
    return "none";
}
