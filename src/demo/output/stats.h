// The stats file: frame times per scene, start-up time, sounds and message boxes of a run.
#pragma once

#include <string>

#include "demo/core/run_state.h"

// Starts recording afresh (off by default: a plain run keeps nothing).
void statsEnable();
bool statsEnabled();

// Frame timing: from the start of the frame step to the end of the swap.
void statsBeginFrame();
// scene is the SceneIndex the frame drew, or -1 when it drew none. The first frame that draws a
// scene ends the start-up and is kept apart from its scene's figures ("first_frame_ms").
void statsEndFrame(int scene);
// Writing a shot is not part of a frame: its time is taken out of the frame it falls in and
// summed apart ("shots_ms").
void statsBeginShot();
void statsEndShot();

// Time spent in the current frame on work that is not the frame's own (writing a capture).
void statsExcludeFromFrame(double ms);

void statsRecordCapture(const CaptureStats& capture);

// The player's keys: a pause that held the picture, a jump (Right, Left, Home).
void statsRecordPause();
void statsRecordJump();
// A gap the frame step took as a pause (a stall). When the frame before it took longer than the
// threshold, the stall was spent in that frame: it leaves its scene's times.
void statsRecordStall(int ms);

// A sound started by the frame being drawn (hz and ms for beeps, 0 otherwise).
void statsRecordSound(const char* sound, int hz, int ms);

// Writes the JSON object; 0 on success, -1 when the file cannot be written. A run a signal ended
// also names the signal and its number (signalName null otherwise).
int statsWrite(const std::string& path, const char* exitReason, float endDemoTime,
               const char* signalName = nullptr, int signalNumber = 0);
