// The capture: every frame the run draws, with the sound its share of demo time holds, into a
// video file. The mixer is pulled here, frame by frame, instead of by a sound device.
#pragma once

#include <string>

#include "demo/core/window_state.h"

enum { CAPTURE_SOUND_RATE = 48000 };

// Before the first window: makes the file for frames at fps (the virtual clock's rate) and
// sets the mixer to the capture's rate. 0, or -1 (after a message) when it cannot be made.
int captureStart(const std::string& path, int fps);
bool captureActive();
// After the frame step, before the swap: starts reading the frame back, hands the frame before
// it to the encoder and mixes this frame's sound.
void captureAfterFrame(WindowState* state);
// Before a window and its GL context go: hands on the frame still being read.
void captureWindowClosing();
// After the last window: finishes the file and records it for the stats file. 0, or -1 when
// the file could not be written whole.
int captureFinish();
