// The sounds, synthesised: Explode.wav (boom, crackle, rumbling tail), step.wav (a footstep on
// stone), grunt.wav (a low growl) and spell.wav (a rising charge ending in a crack).
#include <cmath>

#include "content_registry.h"
#include "picture.h"
#include "synth.h"

namespace {

const int RATE = 44100;
const float PI = 3.14159265f;

std::vector<float> explode() {
    const float seconds = 3.2f;
    std::vector<float> out(size_t(seconds * RATE));
    NoiseSource noise(0xe1b0), crackle(0x5eed), roll(0x7011);
    OnePole blastFilter, crackleFilter, rollSpeed, rollSpeed2, subsonic;
    Biquad body, rumbleLow, rumbleLow2, growl, growl2;
    float phase = 0, brown = 0;
    for (size_t i = 0; i < out.size(); i++) {
        float t = float(i) / RATE;
        // The boom: a falling sine and a burst of noise whose brightness closes down.
        float pitch = 36 + 74 * std::exp(-t / 0.2f);
        phase += 2 * PI * pitch / RATE;
        float boom = std::sin(phase) * attackDecay(t, 0.004f, 0.55f);
        float cutoff = 160 + 3800 * std::exp(-t / 0.12f);
        float blast = blastFilter.lowPass(noise.white(), cutoff, RATE) * attackDecay(t, 0.003f, 0.35f) * 2.2f;
        float thump = body.bandPass(noise.white(), 70, 1.2f, RATE) * attackDecay(t, 0.003f, 0.3f) * 3;
        // Crackle: sparse sharp clicks, thinning out, with a few stray ones from falling debris.
        float density = 0.02f * std::exp(-t / 0.55f) + 0.0006f * std::exp(-t / 1.5f);
        float click = crackle.unit() < density ? crackle.white() * 1.6f : 0;
        float crack = crackleFilter.highPass(click, 1500, RATE) * std::exp(-t / 1.0f);
        // The tail rolls like thunder: its loudness wanders with slow noise instead of a steady beat.
        float wander = rollSpeed2.lowPass(rollSpeed.lowPass(roll.white(), 3, RATE), 3, RATE) * 90;
        float rolling = clamp01(0.55f + wander);
        // Deep rumble: brown noise under two low-passes, and a growl a little higher up so that
        // small speakers hear it too.
        brown = brown * 0.995f + noise.white() * 0.1f;
        float deep = rumbleLow2.lowPass(rumbleLow.lowPass(brown, 140, 0.7f, RATE), 110, 0.7f, RATE);
        deep = subsonic.highPass(deep, 35, RATE);  // below that it is only felt, and drifts
        float mid = growl2.bandPass(growl.bandPass(noise.white(), 190, 1.1f, RATE), 240, 0.9f, RATE);
        float tail = attackDecay(t, 0.12f, 1.25f);
        float rumble = (deep * 1.8f + mid * 3.0f) * tail * (0.45f + 0.55f * rolling);
        float mix = boom * 0.9f + blast + thump + crack * 0.5f + rumble;
        out[i] = std::tanh(mix * 1.1f);
    }
    normalise(out, 0.92f, 0.8f, RATE);
    return out;
}

std::vector<float> step() {
    const float seconds = 0.25f;
    std::vector<float> out(size_t(seconds * RATE));
    NoiseSource noise(0x57e9);
    Biquad grit, grit2, heel;
    OnePole scuff;
    float phase = 0;
    for (size_t i = 0; i < out.size(); i++) {
        float t = float(i) / RATE;
        // Heel: a dull knock; then the sole lands a little later.
        float knockPitch = 95 + 60 * std::exp(-t / 0.01f);
        phase += 2 * PI * knockPitch / RATE;
        float knock = std::sin(phase) * attackDecay(t, 0.002f, 0.035f);
        float sole = heel.bandPass(noise.white(), 320, 1.5f, RATE) * attackDecay(t - 0.055f, 0.003f, 0.03f) * 2.5f;
        // Grit under the boot on stone.
        float sand = grit.bandPass(noise.white(), 2800, 1.2f, RATE) * attackDecay(t, 0.001f, 0.018f) +
                     grit2.bandPass(noise.white(), 4200, 2.0f, RATE) * attackDecay(t - 0.055f, 0.001f, 0.04f) * 0.7f;
        float drag = scuff.lowPass(noise.white(), 900, RATE) * attackDecay(t - 0.07f, 0.03f, 0.05f) * 0.6f;
        out[i] = knock * 0.9f + sole + sand * 1.2f + drag;
    }
    normalise(out, 0.75f, 0.05f, RATE);
    return out;
}

std::vector<float> grunt() {
    const float seconds = 1.1f;
    std::vector<float> out(size_t(seconds * RATE));
    NoiseSource noise(0x6a47);
    Biquad f1, f2, f3, breath;
    OnePole jitter;
    float phase = 0;
    for (size_t i = 0; i < out.size(); i++) {
        float t = float(i) / RATE;
        // A rough, low voice: the pitch sags and trembles.
        float tremble = jitter.lowPass(noise.white(), 30, RATE) * 40;
        float pitch = 68 + 14 * std::sin(PI * t / seconds) - 10 * t + tremble * 3;
        phase += pitch / RATE;
        phase -= std::floor(phase);
        float pulse = (phase < 0.12f ? 1.0f : 0.0f) - 0.12f + (phase * 2 - 1) * 0.4f;
        // Throat formants of a dark "orr".
        float voiced = f1.bandPass(pulse, 420, 4, RATE) * 1.4f + f2.bandPass(pulse, 820, 5, RATE) +
                       f3.bandPass(pulse, 2300, 8, RATE) * 0.35f;
        // Growl flutter and breath.
        float flutter = 0.65f + 0.35f * std::sin(2 * PI * 27 * t);
        float air = breath.bandPass(noise.white(), 1200, 1.2f, RATE) * 0.25f;
        float envelope = std::fmin(1.0f, t / 0.12f) * std::fmin(1.0f, (seconds - t) / 0.35f);
        out[i] = std::tanh((voiced * flutter + air) * envelope * 3);
    }
    normalise(out, 0.85f, 0.05f, RATE);
    return out;
}

std::vector<float> spell() {
    const float seconds = 3.1f;
    const float crackAt = 2.75f;
    std::vector<float> out(size_t(seconds * RATE));
    NoiseSource noise(0x5e11), sparkles(0xb311);
    Biquad whoosh, whoosh2, snap;
    OnePole thumpFilter;
    float phases[5] = {0, 0, 0, 0, 0};
    const float detune[5] = {1.0f, 1.007f, 0.993f, 2.0f, 3.01f};
    // Up to 24 bell-like sparkles ringing at once.
    float bellPhase[24] = {}, bellFreq[24] = {}, bellAge[24];
    for (float& age : bellAge) age = 10;
    for (size_t i = 0; i < out.size(); i++) {
        float t = float(i) / RATE;
        float charge = std::fmin(1.0f, t / crackAt);
        float s = 0;
        if (t < crackAt) {
            // The rising tone, chorused, swelling.
            float base = 180 * std::pow(6.0f, charge);
            float tone = 0;
            for (int k = 0; k < 5; k++) {
                phases[k] += 2 * PI * base * detune[k] / RATE;
                tone += std::sin(phases[k] + 0.3f * std::sin(2 * PI * 6 * t)) * (k < 3 ? 1.0f : 0.35f);
            }
            s += tone * 0.12f * charge * charge;
            // The whoosh: noise through a band that climbs with the charge.
            float band = 300 + 3500 * charge * charge;
            s += (whoosh.bandPass(noise.white(), band, 3, RATE) + whoosh2.bandPass(noise.white(), band * 1.5f, 5, RATE)) *
                 (0.2f + 0.8f * charge) * 0.6f;
            // Shimmer: more and more sparkles.
            if (sparkles.unit() < 0.0004f + 0.004f * charge) {
                for (int b = 0; b < 24; b++) {
                    if (bellAge[b] > 0.4f) {
                        bellAge[b] = 0;
                        bellFreq[b] = 2000 + 5000 * sparkles.unit();
                        break;
                    }
                }
            }
        }
        for (int b = 0; b < 24; b++) {
            if (bellAge[b] > 1) continue;
            bellPhase[b] += 2 * PI * bellFreq[b] / RATE;
            s += std::sin(bellPhase[b]) * std::exp(-bellAge[b] / 0.08f) * 0.12f;
            bellAge[b] += 1.0f / RATE;
        }
        // The crack: a sharp snap and a low thump.
        float after = t - crackAt;
        if (after >= 0) {
            s += snap.bandPass(noise.white(), 3000, 0.7f, RATE) * attackDecay(after, 0.0005f, 0.04f) * 4;
            s += thumpFilter.lowPass(noise.white(), 200, RATE) * attackDecay(after, 0.002f, 0.12f) * 6;
            s += std::sin(2 * PI * 60 * after) * attackDecay(after, 0.002f, 0.1f) * 0.8f;
        }
        out[i] = std::tanh(s * 1.5f);
    }
    normalise(out, 0.9f, 0.1f, RATE);
    return out;
}

int generateSounds(ContentOutput& out) {
    if (out.writeWave("Explode.wav", explode(), RATE) != 0) return -1;
    if (out.writeWave("step.wav", step(), RATE) != 0) return -1;
    if (out.writeWave("grunt.wav", grunt(), RATE) != 0) return -1;
    return out.writeWave("spell.wav", spell(), RATE);
}

ContentGroupRegistration registration({"sounds", generateSounds});

}  // namespace
