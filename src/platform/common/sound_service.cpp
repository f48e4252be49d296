// Common: PlaySound and Beep on the shared mixer (platform/sound.h). The demo's thread only
// decodes (before taking the lock) and swaps buffers in, so it never waits for the device's
// feeder.
//   DEPENDENCIES: the backend's audio device, which pulls the mixer.
//   LIMITATIONS: one wave voice and one tone voice, as the demo uses them.
#include "platform/sound.h"

#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/common/sound_mixer.h"
#include "platform/common/sound_service.h"
#include "platform/common/wav_reader.h"

namespace {

const long maxFileBytes = 64L * 1024 * 1024;  // far beyond any sound of the demo

SoundMixer mixer;
std::atomic<int> mixRate{PLATFORM_MIX_RATE};  // mixer.rate, readable without the lock
// Taken by the demo's thread to change the mixer and by the device's feeder to pull it, so it
// holds whether or not a device is open yet.
std::mutex mixerMutex;

using MixerLock = std::lock_guard<std::mutex>;

void swapInWave(std::vector<int16_t>* stereo) {
    MixerLock lock(mixerMutex);
    mixer.playWave(stereo);
}

void stopWave() {
    std::vector<int16_t> none;
    swapInWave(&none);  // the old samples are freed here, after the lock
}

// Reads a whole regular file. Anything else (a directory, a pipe that would block) is refused.
int readWholeFile(const char* fileName, std::vector<unsigned char>* bytes) {
    struct stat info;
    if (stat(fileName, &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    if (info.st_size < 0 || info.st_size > maxFileBytes) return -1;
    FILE* file = std::fopen(fileName, "rb");
    if (file == nullptr) return -1;
    bytes->resize(static_cast<size_t>(info.st_size));
    size_t got = bytes->empty() ? 0 : std::fread(bytes->data(), 1, bytes->size(), file);
    std::fclose(file);
    if (got != bytes->size()) return -1;
    return 0;
}

}  // namespace

void platformSetMixRate(int rate) {
    if (rate < 1) return;
    MixerLock lock(mixerMutex);
    mixer = SoundMixer();
    mixer.rate = rate;
    mixRate = rate;
}

int platformMixRate() { return mixRate; }

void pullSoundMixer(int16_t* out, int frames) {
    MixerLock lock(mixerMutex);
    mixer.mix(out, frames);
}

SoundMixerMark markSoundMixer() {
    MixerLock lock(mixerMutex);
    return mixer.mark();
}

void rewindSoundMixer(const SoundMixerMark& mark) {
    MixerLock lock(mixerMutex);
    mixer.rewind(mark);
}

int platformPlaySoundMemory(const void* data, size_t size) {
    WavSound sound;
    std::vector<int16_t> stereo;
    if (readWav(data, size, &sound) != 0 ||
        resampleForMixer(sound, &stereo, platformMixRate()) != 0) {
        stopWave();  // as PlaySound does, a failed request still stops the sound before it
        return 0;
    }
    swapInWave(&stereo);
    return 1;
}

int platformPlaySoundFile(const char* fileName) {
    if (fileName == nullptr) {
        stopWave();
        return 0;
    }
    std::vector<unsigned char> bytes;
    if (readWholeFile(fileName, &bytes) != 0) {
        stopWave();
        return 0;
    }
    return platformPlaySoundMemory(bytes.data(), bytes.size());
}

void platformStopSound() { stopWave(); }

void platformBeep(int hz, int ms) {
    MixerLock lock(mixerMutex);
    mixer.startTone(hz, ms);
}

void platformPauseSound(bool paused) {
    MixerLock lock(mixerMutex);
    mixer.paused = paused;
}

void platformMixAudio(int16_t* out, int frames) {
    if (out == nullptr || frames <= 0) return;
    pullSoundMixer(out, frames);
}

bool platformSoundActive() {
    MixerLock lock(mixerMutex);
    return mixer.active();
}
