// Null: sound (platform/sound.h) with no device and no decoder: the demo plays silently.
//   DEPENDENCIES: none.
//   LIMITATIONS: no WAV file is read, so every sound fails and says so once; the offline pull
//   gives silence. A backend of its own keeps the promises of this header by handing
//   common/sound_service.h's mixer to its device.
#include "platform/null/unavailable.h"
#include "platform/sound.h"

#include <cstring>

namespace {
std::atomic<int> mixRate{PLATFORM_MIX_RATE};
std::atomic<bool> saidSounds{false};
}  // namespace

void platformSetMixRate(int rate) { mixRate = rate; }
int platformMixRate() { return mixRate; }

int platformOpenAudio(bool) { return 0; }
void platformOpenAudioInBackground(bool) {}
void platformCloseAudio() {}

int platformPlaySoundFile(const char* fileName) {
    if (fileName) nullSayUnavailable(saidSounds, "sounds are");
    return 0;
}

int platformPlaySoundMemory(const void*, size_t) {
    nullSayUnavailable(saidSounds, "sounds are");
    return 0;
}

void platformStopSound() {}
void platformBeep(int, int) {}
void platformPauseSound(bool) {}
void platformAudioHeard() {}

void platformMixAudio(int16_t* out, int frames) {
    if (out && frames > 0) std::memset(out, 0, sizeof(int16_t) * 2 * static_cast<size_t>(frames));
}

bool platformSoundActive() { return false; }
