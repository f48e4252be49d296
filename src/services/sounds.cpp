#include "services/sounds.h"

#include "platform/sound.h"

namespace {

SoundRoute route;

// A silenced frame (one run before --from) starts no sound: none of them is heard after it either.
bool heard(const char* sound, int hz, int ms) {
    if (route.silenced && route.silenced()) return false;
    if (route.started) route.started(sound, hz, ms);
    return true;
}

}  // namespace

void routeSounds(const SoundRoute& newRoute) { route = newRoute; }

void playSoundFile(const char* fileName) {
    if (heard(fileName, 0, 0)) platformPlaySoundFile(fileName);
}

void playSoundImage(const void* data, size_t size, const char* name) {
    if (heard(name, 0, 0)) platformPlaySoundMemory(data, size);
}

void beep(int hz, int ms) {
    if (heard("beep", hz, ms)) platformBeep(hz, ms);
}
