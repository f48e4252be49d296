// The sound service on SDL: the mixer feeds an SDL audio device from SDL's audio thread. The
// demo's thread only decodes (before taking the lock) and swaps buffers in, so it never waits.
// The device may be opened on a thread of its own: finding and opening a sound server can take a
// tenth of a second, which start-up need not wait for.
#include "platform/sound.h"

#include <SDL.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/common/sound_mixer.h"
#include "platform/common/wav_reader.h"

namespace {

const long maxFileBytes = 64L * 1024 * 1024;  // far beyond any sound of the demo

SoundMixer mixer;
std::atomic<int> mixRate{PLATFORM_MIX_RATE};  // mixer.rate, readable without the lock
// Taken by the demo's thread to change the mixer and by the audio callback to pull it, so it
// holds whether or not the device is open yet.
std::mutex mixerMutex;
std::atomic<SDL_AudioDeviceID> audioDevice{0};
std::thread deviceOpener;

using MixerLock = std::lock_guard<std::mutex>;

void SDLCALL pullMixer(void*, Uint8* stream, int length) {
    MixerLock lock(mixerMutex);
    mixer.mix(reinterpret_cast<int16_t*>(stream), length / 4);
}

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

int platformOpenAudio(bool headless) {
    if (audioDevice != 0) return 1;
    if (headless) return 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    SDL_AudioSpec wanted;
    SDL_zero(wanted);
    wanted.freq = platformMixRate();
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = pullMixer;
    // No changes allowed: SDL converts to whatever the hardware wants.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    audioDevice = device;
    SDL_PauseAudioDevice(device, 0);
    return 1;
}

void platformOpenAudioInBackground(bool headless) {
    if (headless || audioDevice != 0 || deviceOpener.joinable()) return;
    deviceOpener = std::thread([] { platformOpenAudio(false); });
}

void platformCloseAudio() {
    if (deviceOpener.joinable()) deviceOpener.join();
    SDL_AudioDeviceID device = audioDevice.exchange(0);
    if (device == 0) return;
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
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

void platformMixAudio(int16_t* out, int frames) {
    if (out == nullptr || frames <= 0) return;
    MixerLock lock(mixerMutex);
    mixer.mix(out, frames);
}

bool platformSoundActive() {
    MixerLock lock(mixerMutex);
    return mixer.active();
}
