#include "demo/core/run_state.h"

#include "services/demo_clock.h"

namespace {

RunState theRunState;

}  // namespace

RunState& runState() { return theRunState; }

bool frameIsHidden() { return theRunState.fastForward.inHiddenFrame; }

double runControlsPosition() { return theRunState.controls.earlierPasses + demoClock.demoTime; }

int runControlsPass() { return theRunState.controls.pass; }
