// Common: the mixer behind the platform's sound: one wave voice and one tone voice, summed with
// saturation into 16-bit stereo (sound_mixer.h).
//   DEPENDENCIES: none: pure computation.
//   LIMITATIONS: waves are resampled linearly to the mixer's rate; one longer than
//   MIXER_MAX_WAVE_SECONDS is refused.
#include "platform/common/sound_mixer.h"

#include <algorithm>
#include <cmath>

namespace {

const double twoPi = 6.283185307179586476925286766559;

int16_t saturate(int32_t value) {
    if (value > 32767) return 32767;
    if (value < -32768) return -32768;
    return static_cast<int16_t>(value);
}

// Raised-cosine ramp from 0 to 1 over fade frames, sampled at the middle of each frame.
double fadeGain(int64_t framesFromEdge, int64_t fade) {
    if (framesFromEdge >= fade) return 1.0;
    // With a fade of 4, frames 0 to 3 give about 0.04, 0.31, 0.69 and 0.96, so the ramp starts and
    // ends without a jump.
    double x = (static_cast<double>(framesFromEdge) + 0.5) / static_cast<double>(fade);
    return 0.5 * (1.0 - std::cos(x * twoPi * 0.5));
}

}  // namespace

void SoundMixer::playWave(std::vector<int16_t>* stereo) {
    wave.swap(*stereo);
    wavePosition = 0;
    waveSerial++;
}

void SoundMixer::startTone(int hz, int ms) {
    toneHz = 0;
    toneFrames = 0;
    tonePosition = 0;
    toneSerial++;
    if (hz < 1 || hz >= rate / 2 || ms <= 0) return;
    toneHz = hz;
    toneFrames = static_cast<int64_t>(ms) * rate / 1000;
}

int SoundMixer::toneSample(int64_t frame) const {
    if (frame < 0 || frame >= toneFrames) return 0;
    // The phase is reduced exactly in integers, so a long tone keeps its precision.
    int64_t phase = (static_cast<int64_t>(toneHz) * frame) % rate;
    double sine = std::sin(twoPi * static_cast<double>(phase) / rate);
    int64_t fade = static_cast<int64_t>(rate) * MIXER_TONE_FADE_MS / 1000;
    if (fade > toneFrames / 2) fade = toneFrames / 2;  // a very short tone is all fade
    if (fade < 1) fade = 1;
    // The distance to the nearer end lets one ramp serve both the fade in and the fade out.
    int64_t fromEdge = frame < toneFrames - 1 - frame ? frame : toneFrames - 1 - frame;
    double value = MIXER_TONE_AMPLITUDE * fadeGain(fromEdge, fade) * sine;
    return static_cast<int>(std::lround(value));
}

void SoundMixer::mix(int16_t* out, int frames) {
    if (paused) {
        std::fill(out, out + 2 * static_cast<size_t>(frames), static_cast<int16_t>(0));
        return;
    }
    size_t waveFrames = wave.size() / 2;
    for (int i = 0; i < frames; i++) {
        // Summed in 32 bits so that saturate sees the true value: 32767 plus a tone of 12000 is
        // 44767 and clips to 32767 instead of wrapping.
        int32_t left = 0;
        int32_t right = 0;
        if (wavePosition < waveFrames) {
            left = wave[2 * wavePosition];
            right = wave[2 * wavePosition + 1];
            wavePosition++;
        }
        if (tonePosition < toneFrames) {
            int tone = toneSample(tonePosition);
            left += tone;
            right += tone;
            tonePosition++;
        }
        out[2 * i] = saturate(left);
        out[2 * i + 1] = saturate(right);
    }
}

bool SoundMixer::active() const {
    return wavePosition < wave.size() / 2 || tonePosition < toneFrames;
}

SoundMixerMark SoundMixer::mark() const {
    SoundMixerMark m;
    m.waveSerial = waveSerial;
    m.wavePosition = wavePosition;
    m.toneSerial = toneSerial;
    m.tonePosition = tonePosition;
    m.paused = paused;
    return m;
}

void SoundMixer::rewind(const SoundMixerMark& mark) {
    if (mark.waveSerial == waveSerial) wavePosition = mark.wavePosition;
    if (mark.toneSerial == toneSerial) tonePosition = mark.tonePosition;
}

int resampleForMixer(const WavSound& sound, std::vector<int16_t>* stereo, int mixRate) {
    stereo->clear();
    uint64_t inFrames = sound.frameCount();
    // No frames is a success with an empty result, which playWave takes as silence.
    if (inFrames == 0 || sound.sampleRate < 1) return 0;
    uint64_t rate = static_cast<uint64_t>(sound.sampleRate);
    uint64_t outRate = static_cast<uint64_t>(mixRate > 0 ? mixRate : PLATFORM_MIX_RATE);
    // Rounded to the nearest frame: 3 frames from 8000 to 44100 Hz are 16.54, so 17.
    uint64_t outFrames = (inFrames * outRate + rate / 2) / rate;
    if (outFrames > static_cast<uint64_t>(MIXER_MAX_WAVE_SECONDS) * outRate) return -1;
    stereo->resize(2 * outFrames);
    const int16_t* in = sound.samples.data();
    int channels = sound.channels;
    for (uint64_t i = 0; i < outFrames; i++) {
        // Output frame i sits at i * rate / mixRate input frames: whole part k, fraction f.
        uint64_t position = i * rate;
        uint64_t k = position / outRate;
        double f = static_cast<double>(position % outRate) / static_cast<double>(outRate);
        if (k > inFrames - 1) {
            k = inFrames - 1;
            f = 0.0;
        }
        // The last input frame has no successor and is interpolated with itself.
        uint64_t next = k + 1 < inFrames ? k + 1 : k;
        for (int c = 0; c < 2; c++) {
            int source = channels == 1 ? 0 : c;
            double a = in[k * channels + source];
            double b = in[next * channels + source];
            (*stereo)[2 * i + c] = static_cast<int16_t>(std::lround(a + (b - a) * f));
        }
    }
    return 0;
}
