/*
 * Provides the interpolation helpers for painting, the storage of a picture and its conversion to
 * bytes. Pixels lie row by row in one vector, so toRgb8 can walk it straight through.
 */
#include "picture.h"

#include <cmath>

float clamp01(float x) { return x < 0 ? 0 : (x > 1 ? 1 : x); }

// The edges must differ but may fall: smoothstep(0, -1.2, -0.6) gives 0.5.
float smoothstep(float edge0, float edge1, float x) {
    float t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

float mixf(float a, float b, float t) { return a + (b - a) * t; }

Colour sampleRamp(const RampStop* stops, int count, float t) {
    // count must be at least 1. Positions outside the stops take the end colours.
    if (t <= stops[0].at) return stops[0].colour;
    for (int i = 1; i < count; i++) {
        if (t <= stops[i].at) {
            float span = stops[i].at - stops[i - 1].at;
            float k = span > 0 ? (t - stops[i - 1].at) / span : 1.0f;
            return mixColour(stops[i - 1].colour, stops[i].colour, k);
        }
    }
    return stops[count - 1].colour;
}

Picture::Picture(int width, int height)
    : width(width), height(height), pixels(size_t(width) * size_t(height)) {}

std::vector<uint8_t> toRgb8(const Picture& picture) {
    std::vector<uint8_t> bytes(picture.pixels.size() * 3);
    for (size_t i = 0; i < picture.pixels.size(); i++) {
        const Colour& c = picture.pixels[i];
        // Clamping comes first, as a byte would wrap: 1.3 gives 255, and 0.5 gives 128.
        bytes[3 * i + 0] = uint8_t(std::lround(clamp01(c.r) * 255.0f));
        bytes[3 * i + 1] = uint8_t(std::lround(clamp01(c.g) * 255.0f));
        bytes[3 * i + 2] = uint8_t(std::lround(clamp01(c.b) * 255.0f));
    }
    return bytes;
}
