// The program's frame: window generations, each started, pumped and torn down in turn.
#pragma once

#include <cstdint>

struct RunOptions;

// The parsed options, applied once to the run state before the first window: the shots, presses
// and loop they ask for, and the start at --from. They stay the run's to the end.
void applyRunOptions(RunOptions* options);

// Runs window generations while keepRunning is 1. windowed starts the first one in a window;
// width and height are the client size asked of every window. When the run is over it calls
// finish with -1 when the window class cannot be registered, 0 otherwise, and returns what finish
// returns; where the platform owns the loop, it returns before that, and finish is called from
// the platform's last turn.
int runDemo(bool windowed, int32_t width, int32_t height, int (*finish)(int entryResult));
