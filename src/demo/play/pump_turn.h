// One turn of the pump: the one place that lists a frame's steps, in order.
#pragma once

#include "demo/core/window_state.h"

// Draws when the queue is empty and the window is visible, waits only while minimised. False once
// it has taken WM_QUIT.
bool pumpTurn(WindowState* state);
