// Win32: the audio device through waveOut. A feeder thread keeps a few short buffers queued,
// each refilled from the shared mixer as the device hands it back.
//   DEPENDENCIES: winmm.
//   LIMITATIONS: about 70 ms of latency (three buffers of 1024 frames); no device means silence.
#include "platform/sound.h"
#include "platform/common/sound_service.h"
#include "platform/win32/windows_api.h"

#include <atomic>
#include <thread>
#include <vector>

namespace {

enum { BUFFER_COUNT = 3, BUFFER_FRAMES = 1024 };

HWAVEOUT device = nullptr;
HANDLE bufferDone = nullptr;  // set by waveOut whenever a buffer comes back
std::atomic<bool> feeding{false};
std::thread feeder;
std::thread deviceOpener;
WAVEHDR headers[BUFFER_COUNT];
std::vector<int16_t> buffers[BUFFER_COUNT];

void queueBuffer(int i) {
    pullSoundMixer(buffers[i].data(), BUFFER_FRAMES);
    waveOutWrite(device, &headers[i], sizeof(WAVEHDR));
}

void feed() {
    for (int i = 0; i < BUFFER_COUNT; ++i) queueBuffer(i);
    while (feeding) {
        WaitForSingleObject(bufferDone, 100);
        for (int i = 0; i < BUFFER_COUNT && feeding; ++i) {
            if (headers[i].dwFlags & WHDR_DONE) queueBuffer(i);
        }
    }
}

}  // namespace

int platformOpenAudio(bool headless) {
    if (device) return 1;
    if (headless) return 0;
    WAVEFORMATEX format = {};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 2;
    format.nSamplesPerSec = static_cast<DWORD>(platformMixRate());
    format.wBitsPerSample = 16;
    format.nBlockAlign = 4;
    format.nAvgBytesPerSec = static_cast<DWORD>(platformMixRate()) * 4;
    bufferDone = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    if (!bufferDone) return 0;
    HWAVEOUT opened = nullptr;
    if (waveOutOpen(&opened, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(bufferDone), 0,
                    CALLBACK_EVENT) != MMSYSERR_NOERROR) {
        CloseHandle(bufferDone);
        bufferDone = nullptr;
        return 0;
    }
    device = opened;
    for (int i = 0; i < BUFFER_COUNT; ++i) {
        buffers[i].assign(2 * BUFFER_FRAMES, 0);
        headers[i] = WAVEHDR{};
        headers[i].lpData = reinterpret_cast<LPSTR>(buffers[i].data());
        headers[i].dwBufferLength = BUFFER_FRAMES * 4;
        waveOutPrepareHeader(device, &headers[i], sizeof(WAVEHDR));
    }
    feeding = true;
    feeder = std::thread(feed);
    return 1;
}

void platformOpenAudioInBackground(bool headless) {
    if (headless || device || deviceOpener.joinable()) return;
    deviceOpener = std::thread([] { platformOpenAudio(false); });
}

// waveOut says nothing when it has no device.
void platformAudioHeard() {}

void platformCloseAudio() {
    if (deviceOpener.joinable()) deviceOpener.join();
    if (!device) return;
    feeding = false;
    SetEvent(bufferDone);
    if (feeder.joinable()) feeder.join();
    waveOutReset(device);  // hands every queued buffer back
    for (WAVEHDR& header : headers) waveOutUnprepareHeader(device, &header, sizeof(WAVEHDR));
    waveOutClose(device);
    device = nullptr;
    CloseHandle(bufferDone);
    bufferDone = nullptr;
}
