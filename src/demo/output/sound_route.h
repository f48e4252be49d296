// The sounds of the frames as the conductor hears them.
#pragma once

// Hands the sound service the conductor's view of a frame: hidden frames are silent, and every
// sound started is handed to record (the stats', which keeps it when recording is on).
void routeDemoSounds(void (*record)(const char* sound, int hz, int ms));
