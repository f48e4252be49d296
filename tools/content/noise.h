// Deterministic noise for the generated pictures: hashed gradient noise in 2-D (optionally
// periodic, for tileable textures) and 3-D, fractal sums of it, and cellular (Worley) noise.
// Everything is a pure function of its arguments and a seed.
#pragma once

#include <cstdint>

uint32_t hashInts(uint32_t a, uint32_t b, uint32_t c, uint32_t seed);
// A value in [0, 1) from the hash.
float hashUnit(uint32_t a, uint32_t b, uint32_t c, uint32_t seed);

// Gradient noise in about [-1, 1]. With a period > 0 the noise repeats every `period` units in
// that axis (periods are whole numbers of cells).
float gradientNoise2(float x, float y, uint32_t seed, int periodX = 0, int periodY = 0);
float gradientNoise3(float x, float y, float z, uint32_t seed);

// Fractal sums, normalised to about [-1, 1]. Each octave doubles the frequency (and the period).
float fbm2(float x, float y, int octaves, uint32_t seed, int periodX = 0, int periodY = 0, float gain = 0.5f);
float fbm3(float x, float y, float z, int octaves, uint32_t seed, float gain = 0.5f);
// Sum of |noise|: billowy, for fire and smoke; in about [0, 1].
float turbulence3(float x, float y, float z, int octaves, uint32_t seed);
// 1 - |noise|, squared and summed: sharp crests, for ridges and cracks; in about [0, 1].
float ridged2(float x, float y, int octaves, uint32_t seed, int periodX = 0, int periodY = 0);

struct CellSample {
    float nearest;      // distance to the nearest feature point
    float second;       // distance to the second nearest
    uint32_t cell;      // hash of the nearest point's cell, to colour each cell its own way
    float centreX, centreY;  // the nearest feature point
};
// Cellular noise with one jittered point per unit cell, repeating every period cells (0 = never).
CellSample cellNoise2(float x, float y, uint32_t seed, int periodX = 0, int periodY = 0, float jitter = 0.8f);
