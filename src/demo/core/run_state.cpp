/*
 * Holds the process's one RunState; keepRunning and fullScreenRequested are references into its
 * windowRequest, so writing through either name changes the same value.
 */
#include "demo/core/run_state.h"

#include "services/demo_clock.h"

namespace {

RunState theRunState;

}  // namespace

// Bound before any code runs (constant initialisation).
int32_t& keepRunning = theRunState.windowRequest.keepRunning;
int32_t& fullScreenRequested = theRunState.windowRequest.fullScreen;

RunState& runState() { return theRunState; }

bool frameIsHidden() { return theRunState.fastForward.inHiddenFrame; }

double runControlsPosition() { return theRunState.controls.earlierPasses + demoClock.demoTime; }

int runControlsPass() { return theRunState.controls.pass; }
