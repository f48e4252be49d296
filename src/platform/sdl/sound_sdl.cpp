// SDL: the audio device (platform/sound.h): SDL's audio thread pulls the shared mixer.
// The device may be opened on a thread of its own: finding and opening a sound server can take a
// tenth of a second, which start-up need not wait for.
//   DEPENDENCIES: SDL2's audio subsystem; libasound, when there, only to silence its own errors.
//   LIMITATIONS: about 23 ms of latency (1024 frames at 44.1 kHz); no device means silence.
#include "platform/sound.h"

#include <SDL.h>
#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "platform/common/sound_service.h"

namespace {

// ALSA's own error handler writes every step of a failed search for a card to standard error
// (eight lines on a machine with none). SDL loads the library by this name at run time; loaded
// first here, it is the same library, and its handler is set to say nothing. A machine without
// ALSA skips this. SDL's own error says what went wrong, once.
void SDLCALL quietAlsa(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);  // kept open: the handler lives in it
    if (!alsa) return;
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetErrorHandler = int (*)(ErrorHandler);
    auto setHandler = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(quietAlsa);
}

std::atomic<SDL_AudioDeviceID> audioDevice{0};
std::thread deviceOpener;

// A device that could not be opened is said once the demo plays: a run whose window cannot be
// made ends on that box, and its sound was never to be heard.
struct SilenceNote {
    std::mutex lock;
    bool playing = false;
    std::string held;  // the line, until the demo plays
};
SilenceNote silence;

void saySilent(const char* why) {
    std::string line = std::string("merivanth: no sound (") + why + "); the demo plays silently\n";
    std::lock_guard<std::mutex> hold(silence.lock);
    if (silence.playing) {
        std::fputs(line.c_str(), stderr);
    } else {
        silence.held = line;
    }
}

void SDLCALL pullMixer(void*, Uint8* stream, int length) {
    pullSoundMixer(reinterpret_cast<int16_t*>(stream), length / 4);
}

}  // namespace

int platformOpenAudio(bool headless) {
    if (audioDevice != 0) return 1;
    if (headless) return 0;
    silenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        saySilent(SDL_GetError());
        return 0;
    }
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
        saySilent(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    audioDevice = device;
    SDL_PauseAudioDevice(device, 0);
    return 1;
}

void platformOpenAudioInBackground(bool headless) {
    if (headless || audioDevice != 0 || deviceOpener.joinable()) return;
    try {
        deviceOpener = std::thread([] { platformOpenAudio(false); });
    } catch (const std::exception&) {
        // No thread or memory to spare (system_error, bad_alloc): the device is opened here.
        platformOpenAudio(false);
    }
}

void platformAudioHeard() {
    std::lock_guard<std::mutex> hold(silence.lock);
    silence.playing = true;
    if (!silence.held.empty()) std::fputs(silence.held.c_str(), stderr);
    silence.held.clear();
}

void platformCloseAudio() {
    if (deviceOpener.joinable()) deviceOpener.join();
    SDL_AudioDeviceID device = audioDevice.exchange(0);
    if (device == 0) return;
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
