/*
 * Tells when a looping run has finished a pass, and starts the next one.
 */
#include "demo/play/loop.h"

#include "demo/core/run_state.h"
#include "demo/core/timeline.h"
#include "demo/play/restart.h"
#include "demo/play/run_controls.h"

bool looping() { return runState().options != nullptr && runState().options->loop; }

bool passEnded() { return looping() && timeline.passEnded; }

int startNextPass(WindowState* state) {
    // Comes before the restart, while demoClock still holds the time this pass ended at.
    runControlsNextPass(demoClock.demoTime);
    return restartDemo(state, runState().options->from);
}
