// Small building blocks for the synthesised sounds: a seeded noise source, one-pole and biquad
// filters, envelopes. Deterministic: the same seed gives the same samples.
#pragma once

#include <cstdint>
#include <vector>

class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed) : state(seed ? seed : 1) {}
    virtual ~NoiseSource() = default;
    float white();  // uniform in [-1, 1]
    float unit();   // uniform in [0, 1)
    uint32_t state;
};

// One-pole low-pass; a high-pass is the input minus the low-pass.
class OnePole {
public:
    virtual ~OnePole() = default;
    float lowPass(float input, float cutoffHz, float sampleRate);
    float highPass(float input, float cutoffHz, float sampleRate);
    float state = 0;
};

// RBJ biquads; the coefficients are recomputed on every call so that the frequency can sweep.
class Biquad {
public:
    virtual ~Biquad() = default;
    float bandPass(float input, float centreHz, float q, float sampleRate);
    float lowPass(float input, float cutoffHz, float q, float sampleRate);
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;

private:
    float run(float input, float b0, float b1, float b2, float a0, float a1, float a2);
};

// Rises linearly over `attack` seconds, then decays exponentially with time constant `decay`.
float attackDecay(float t, float attack, float decay);

// Scales the samples so that the loudest one reaches `peak`, then fades the last `fadeSeconds` out.
void normalise(std::vector<float>& samples, float peak, float fadeSeconds, int sampleRate);
