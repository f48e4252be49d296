// The rendering threads of a software GL driver (Mesa's llvmpipe). It starts as many for each
// context and as many again for the screen, and when the system refuses one of them it waits for
// good on the thread that never started: it has to be told beforehand how many it may have.
#pragma once

// How many the driver starts for a context: one a core (none on one core) unless
// LP_NUM_THREADS says; 32 at most.
unsigned softwareGlThreads();

// Before the driver loads: where fewer threads can be started than the driver and the demo's
// own would take, LP_NUM_THREADS gives the driver what is left, and none (it draws on the
// calling thread) when that is not two.
void fitSoftwareGlToThreadRoom();

// Whether another context's threads and the thread that draws with it can still be started.
bool threadsForAnotherContext();
