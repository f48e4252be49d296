// The mixer behind the platform's sound: one wave voice and one tone voice, summed with
// saturation into 16-bit stereo at the mixer's rate. Pure computation, no device and no lock:
// the backend serialises access (the audio callback and the demo's thread).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sound.h"
#include "platform/common/wav_reader.h"

enum {
    MIXER_TONE_AMPLITUDE = 12000,    // peak of the beep, leaving headroom over a loud wave
    MIXER_TONE_FADE_MS = 4,          // raised-cosine fade in and out
    MIXER_MAX_WAVE_SECONDS = 600,    // longer decoded sounds are refused
};

// Where both voices stand, to take back frames mixed ahead: rewinding to a mark puts every voice
// still the one it was there back where it stood, and leaves one started since at its start.
struct SoundMixerMark {
    uint64_t waveSerial = 0;
    size_t wavePosition = 0;
    uint64_t toneSerial = 0;
    int64_t tonePosition = 0;
    bool paused = false;  // as it was; a rewind keeps the pause as it is now
};

class SoundMixer {
public:
    int rate = PLATFORM_MIX_RATE;  // frames per second of the output and of every voice
    std::vector<int16_t> wave;  // the wave voice: interleaved stereo frames at the mix rate
    size_t wavePosition = 0;    // next frame of wave to play
    int toneHz = 0;
    int64_t toneFrames = 0;     // length of the current tone in frames
    int64_t tonePosition = 0;   // next frame of the tone; it sounds while below toneFrames
    bool paused = false;        // mixes silence and keeps both voices where they are
    uint64_t waveSerial = 0;    // counts the waves played, and toneSerial the tones, for marks
    uint64_t toneSerial = 0;

    virtual ~SoundMixer() {}

    // Swaps stereo in as the new wave sound, from its start; stereo gets the old samples, so the
    // caller can free them outside any lock. An empty vector just silences the wave voice.
    void playWave(std::vector<int16_t>* stereo);
    // Starts a tone, replacing any tone still sounding; frequencies outside 1 Hz to just below
    // half the mix rate, or a duration of 0 ms or less, give no tone.
    void startTone(int hz, int ms);
    // Mixes the next frames into out (2 * frames samples) and moves both voices on; silence,
    // with the voices held, while paused.
    void mix(int16_t* out, int frames);
    bool active() const;
    SoundMixerMark mark() const;
    void rewind(const SoundMixerMark& mark);
    // The tone's value at a frame: sine under the fade envelope, computed from the frame index
    // alone so that the output does not depend on how the mixer is pulled.
    int toneSample(int64_t frame) const;
};

// Converts a decoded WAV to stereo at mixRate by linear interpolation, keeping its duration.
// 0 on success, -1 when the result would be longer than MIXER_MAX_WAVE_SECONDS.
int resampleForMixer(const WavSound& sound, std::vector<int16_t>* stereo,
                     int mixRate = PLATFORM_MIX_RATE);
