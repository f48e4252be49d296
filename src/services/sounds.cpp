#include "services/sounds.h"

#include "demo/fast_forward.h"
#include "demo/stats.h"
#include "platform/sound.h"

// A hidden frame (before --from) starts no sound: none of them is heard after it either.
void playSoundFile(const char* fileName) {
    if (frameIsHidden()) return;
    statsRecordSound(fileName, 0, 0);
    platformPlaySoundFile(fileName);
}

void playSoundImage(const void* data, size_t size, const char* name) {
    if (frameIsHidden()) return;
    statsRecordSound(name, 0, 0);
    platformPlaySoundMemory(data, size);
}

void beep(int hz, int ms) {
    if (frameIsHidden()) return;
    statsRecordSound("beep", hz, ms);
    platformBeep(hz, ms);
}
