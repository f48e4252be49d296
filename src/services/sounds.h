// The demo's sounds: PlaySound and Beep through the platform. Whoever plays the demo may route
// them: hold them back for frames that are run but not heard, and record each one started.
#pragma once

#include <cstddef>

struct SoundRoute {
    // True while the frame being run is not to be heard (null: always heard).
    bool (*silenced)() = nullptr;
    // Told of every sound that starts: its name, and hz and ms for beeps (0 otherwise).
    void (*started)(const char* sound, int hz, int ms) = nullptr;
};
void routeSounds(const SoundRoute& route);

// Plays a WAV file asynchronously, cutting off the sound before it.
void playSoundFile(const char* fileName);
// Plays a WAV image from memory; name is the file it was read from, for the record.
void playSoundImage(const void* data, size_t size, const char* name);
// An 800 Hz beep of 50 ms and the like; does not block and does not cut the wave sound.
void beep(int hz, int ms);
