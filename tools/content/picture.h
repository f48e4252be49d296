// Pictures as the generator paints them: linear float RGB, row 0 at the top, and the little colour
// arithmetic the painters share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Colour {
    float r = 0, g = 0, b = 0;
};

inline Colour rgb(float r, float g, float b) { return Colour{r, g, b}; }
inline Colour operator+(Colour a, Colour b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Colour operator-(Colour a, Colour b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Colour operator*(Colour a, float k) { return {a.r * k, a.g * k, a.b * k}; }
inline Colour operator*(Colour a, Colour b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
inline Colour mixColour(Colour a, Colour b, float t) { return a + (b - a) * t; }

float clamp01(float x);
float smoothstep(float edge0, float edge1, float x);
float mixf(float a, float b, float t);

// A piecewise linear colour ramp over positions in [0, 1], given in increasing order.
struct RampStop {
    float at;
    Colour colour;
};
Colour sampleRamp(const RampStop* stops, int count, float t);

class Picture {
public:
    Picture(int width, int height);
    virtual ~Picture() = default;
    Colour& at(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    const Colour& at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    int width;
    int height;
    std::vector<Colour> pixels;
};

// 8-bit RGB rows, top row first, clamped and rounded.
std::vector<uint8_t> toRgb8(const Picture& picture);
