/*
 * Makes repeatable noise, filters it one sample per call and finishes whole buffers. Noise sources
 * and filters carry their state from call to call, so each stream needs its own object, fed once
 * per sample in time order. normalise comes last, since it needs the complete buffer to find the
 * peak.
 */
#include "synth.h"

#include <cmath>

namespace {
const float PI = 3.14159265f;
}

float NoiseSource::white() { return unit() * 2 - 1; }

float NoiseSource::unit() {
    // xorshift32
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216, still
    // below 1.
    return float(state >> 8) * (1.0f / 16777216.0f);
}

float OnePole::lowPass(float input, float cutoffHz, float sampleRate) {
    float k = 1 - std::exp(-2 * PI * cutoffHz / sampleRate);
    state += k * (input - state);
    return state;
}

// This advances the same state as lowPass, so one object cannot serve both for the same stream.
float OnePole::highPass(float input, float cutoffHz, float sampleRate) {
    return input - lowPass(input, cutoffHz, sampleRate);
}

float Biquad::run(float input, float b0, float b1, float b2, float a0, float a1, float a2) {
    float output = (b0 * input + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
    x2 = x1;
    x1 = input;
    y2 = y1;
    y1 = output;
    return output;
}

float Biquad::bandPass(float input, float centreHz, float q, float sampleRate) {
    float w = 2 * PI * centreHz / sampleRate;
    float alpha = std::sin(w) / (2 * q);
    return run(input, alpha, 0, -alpha, 1 + alpha, -2 * std::cos(w), 1 - alpha);
}

float Biquad::lowPass(float input, float cutoffHz, float q, float sampleRate) {
    float w = 2 * PI * cutoffHz / sampleRate;
    float alpha = std::sin(w) / (2 * q);
    float c = std::cos(w);
    return run(input, (1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

float attackDecay(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

void normalise(std::vector<float>& samples, float peak, float fadeSeconds, int sampleRate) {
    float loudest = 0;
    for (float s : samples) loudest = std::fmax(loudest, std::fabs(s));
    float gain = loudest > 0 ? peak / loudest : 1;
    size_t fade = size_t(fadeSeconds * sampleRate);
    for (size_t i = 0; i < samples.size(); i++) {
        float k = gain;
        size_t left = samples.size() - i;
        // The last sample has left = 1 and keeps 1 / fade of the gain; a zero fade never gets here
        // to divide.
        if (left < fade) k *= float(left) / float(fade);
        samples[i] *= k;
    }
}
