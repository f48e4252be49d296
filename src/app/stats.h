// The stats file: frame times per scene, start-up time, sounds and message boxes of a run.
#pragma once

#include <string>

void statsRecordSound(const char* sound, int hz, int ms);
