// The demo's sounds: PlaySound and Beep through the platform, recorded for the stats file with
// the demo time of the frame that started them.
#pragma once

#include <cstddef>

// Plays a WAV file asynchronously, cutting off the sound before it.
void playSoundFile(const char* fileName);
// Plays a WAV image from memory; name is the file it was read from, for the record.
void playSoundImage(const void* data, size_t size, const char* name);
// An 800 Hz beep of 50 ms and the like; does not block and does not cut the wave sound.
void beep(int hz, int ms);
