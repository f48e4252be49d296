/*
 * Notes each sound in the stats before passing it to the platform; only beeps carry a pitch and a
 * length.
 */
#include "app/sounds.h"

#include "app/stats.h"
#include "platform/sound.h"

void playSoundFile(const char* fileName) {
    statsRecordSound(fileName, 0, 0);
    platformPlaySoundFile(fileName);
}

void playSoundImage(const void* data, size_t size, const char* name) {
    statsRecordSound(name, 0, 0);
    platformPlaySoundMemory(data, size);
}

void beep(int hz, int ms) {
    statsRecordSound("beep", hz, ms);
    platformBeep(hz, ms);
}
