// Silent sound until the mixer lands; delete this file with it.
#include "platform/sound.h"

int platformOpenAudio(bool) { return 0; }
void platformCloseAudio() {}
int platformPlaySoundFile(const char*) { return 0; }
int platformPlaySoundMemory(const void*, size_t) { return 0; }
void platformStopSound() {}
void platformBeep(int, int) {}
void platformMixAudio(int16_t* out, int frames) {
    for (int i = 0; i < frames * 2; ++i) out[i] = 0;
}
bool platformSoundActive() { return false; }
