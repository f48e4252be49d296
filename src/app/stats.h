// The stats file: frame times per scene, start-up time, sounds and message boxes of a run.
#pragma once

#include <string>

// Turns recording on (off by default: a plain run keeps nothing).
void statsEnable();
bool statsEnabled();

// Frame timing: from the start of the frame step to the end of the swap.
void statsBeginFrame();
// scene is the SceneIndex the frame drew, or -1 when it drew none.
void statsEndFrame(int scene);
// Writing a shot is not part of a frame: its time is taken out of the frame it falls in and
// summed apart ("shots_ms").
void statsBeginShot();
void statsEndShot();

// A sound started by the frame being drawn (hz and ms for beeps, 0 otherwise).
void statsRecordSound(const char* sound, int hz, int ms);

// Writes the JSON object; 0 on success, -1 when the file cannot be written.
int statsWrite(const std::string& path, const char* exitReason, float endDemoTime);
