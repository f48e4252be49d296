// The audio device on SDL: SDL's audio thread pulls the shared mixer.
// The device may be opened on a thread of its own: finding and opening a sound server can take a
// tenth of a second, which start-up need not wait for.
#include "platform/sound.h"

#include <SDL.h>

#include <atomic>
#include <thread>

#include "platform/common/sound_service.h"

namespace {

std::atomic<SDL_AudioDeviceID> audioDevice{0};
std::thread deviceOpener;

void SDLCALL pullMixer(void*, Uint8* stream, int length) {
    pullSoundMixer(reinterpret_cast<int16_t*>(stream), length / 4);
}

}  // namespace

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
