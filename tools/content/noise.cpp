/*
 * Turns integer cell coordinates and a seed into repeatable hash bits and builds smooth and
 * cellular noise on them. The gradient functions hash the corners of the cell around a point,
 * weigh each corner's gradient by the offset to the point, and blend. The fractal sums call them
 * once per octave with a new seed and divide by the total weight. Periods are applied to cell
 * coordinates before hashing, so both sides of a seam see the same hashes.
 */
#include "noise.h"

#include <cmath>

namespace {

// Every step can be undone, so different inputs give different outputs; zero stays zero.
uint32_t mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// The remainder takes the sign of i, hence the correction: wrap(-1, 4) goes from -1 to 3. A period
// of zero or less means no repeat.
int wrap(int i, int period) {
    if (period <= 0) return i;
    int r = i % period;
    return r < 0 ? r + period : r;
}

// Slope and curvature are zero at 0 and 1, so neighbouring cells join without a crease.
float fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
float lerp(float a, float b, float t) { return a + (b - a) * t; }

// All eight have length 1, which the final scaling in gradientNoise2 counts on.
const float gradients2[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1},
                                {0.70710678f, 0.70710678f}, {-0.70710678f, 0.70710678f},
                                {0.70710678f, -0.70710678f}, {-0.70710678f, -0.70710678f}};
const float gradients3[12][3] = {{1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {1, 0, 1}, {-1, 0, 1},
                                 {1, 0, -1}, {-1, 0, -1}, {0, 1, 1}, {0, -1, 1}, {0, 1, -1}, {0, -1, -1}};

float corner2(int ix, int iy, float dx, float dy, uint32_t seed) {
    const float* g = gradients2[hashInts(uint32_t(ix), uint32_t(iy), 0, seed) & 7];
    return g[0] * dx + g[1] * dy;
}

float corner3(int ix, int iy, int iz, float dx, float dy, float dz, uint32_t seed) {
    const float* g = gradients3[hashInts(uint32_t(ix), uint32_t(iy), uint32_t(iz), seed) % 12];
    return g[0] * dx + g[1] * dy + g[2] * dz;
}

}  // namespace

uint32_t hashInts(uint32_t a, uint32_t b, uint32_t c, uint32_t seed) {
    uint32_t h = mix(seed + 0x9e3779b9U);
    h = mix(h ^ a);
    h = mix(h ^ (b + 0x85ebca6bU));
    h = mix(h ^ (c + 0xc2b2ae35U));
    return h;
}

float hashUnit(uint32_t a, uint32_t b, uint32_t c, uint32_t seed) {
    // The top 24 bits fit a float exactly. Using all 32 could round up to 1, which must stay out
    // of range.
    return float(hashInts(a, b, c, seed) >> 8) * (1.0f / 16777216.0f);
}

float gradientNoise2(float x, float y, uint32_t seed, int periodX, int periodY) {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = int(fx), iy = int(fy);
    float dx = x - fx, dy = y - fy;
    // Only the corner indices wrap, not the offsets. With period 4, x = 3.25 lies between corners
    // 3 and 0, and x = 4.25 starts from that same corner 0.
    int x0 = wrap(ix, periodX), x1 = wrap(ix + 1, periodX);
    int y0 = wrap(iy, periodY), y1 = wrap(iy + 1, periodY);
    float u = fade(dx), v = fade(dy);
    float a = lerp(corner2(x0, y0, dx, dy, seed), corner2(x1, y0, dx - 1, dy, seed), u);
    float b = lerp(corner2(x0, y1, dx, dy - 1, seed), corner2(x1, y1, dx - 1, dy - 1, seed), u);
    // Unit gradients peak at about 0.707 in the middle of a cell, so root two brings the range to
    // about 1.
    return lerp(a, b, v) * 1.41421356f;
}

float gradientNoise3(float x, float y, float z, uint32_t seed) {
    float fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    int ix = int(fx), iy = int(fy), iz = int(fz);
    float dx = x - fx, dy = y - fy, dz = z - fz;
    float u = fade(dx), v = fade(dy), w = fade(dz);
    // Indexed z, y, x; the blend runs along x first, then y, then z.
    float c[2][2][2];
    for (int k = 0; k < 2; k++)
        for (int j = 0; j < 2; j++)
            for (int i = 0; i < 2; i++) c[k][j][i] = corner3(ix + i, iy + j, iz + k, dx - i, dy - j, dz - k, seed);
    float a = lerp(lerp(c[0][0][0], c[0][0][1], u), lerp(c[0][1][0], c[0][1][1], u), v);
    float b = lerp(lerp(c[1][0][0], c[1][0][1], u), lerp(c[1][1][0], c[1][1][1], u), v);
    return lerp(a, b, w);
}

float fbm2(float x, float y, int octaves, uint32_t seed, int periodX, int periodY, float gain) {
    // octaves must be at least 1, since the sum is divided by norm.
    float sum = 0, amplitude = 1, norm = 0;
    for (int o = 0; o < octaves; o++) {
        sum += amplitude * gradientNoise2(x, y, seed + uint32_t(o) * 101U, periodX, periodY);
        norm += amplitude;
        amplitude *= gain;
        x *= 2;
        y *= 2;
        // Periods must double along with the coordinates, or the higher octaves would break the
        // seam. A period of 0 stays 0.
        periodX *= 2;
        periodY *= 2;
    }
    return sum / norm;
}

float fbm3(float x, float y, float z, int octaves, uint32_t seed, float gain) {
    float sum = 0, amplitude = 1, norm = 0;
    for (int o = 0; o < octaves; o++) {
        sum += amplitude * gradientNoise3(x, y, z, seed + uint32_t(o) * 101U);
        norm += amplitude;
        amplitude *= gain;
        // Gradient noise is zero at whole coordinates. With a factor of exactly 2 those zeros
        // would line up in every octave; no period has to be kept here, so the factor need not be
        // whole.
        x *= 2.03f;
        y *= 2.03f;
        z *= 2.03f;
    }
    return sum / norm;
}

float turbulence3(float x, float y, float z, int octaves, uint32_t seed) {
    float sum = 0, amplitude = 1, norm = 0;
    for (int o = 0; o < octaves; o++) {
        sum += amplitude * std::fabs(gradientNoise3(x, y, z, seed + uint32_t(o) * 101U));
        norm += amplitude;
        amplitude *= 0.5f;
        x *= 2.03f;
        y *= 2.03f;
        z *= 2.03f;
    }
    return sum / norm;
}

float ridged2(float x, float y, int octaves, uint32_t seed, int periodX, int periodY) {
    float sum = 0, amplitude = 1, norm = 0;
    for (int o = 0; o < octaves; o++) {
        // Crests lie where the noise crosses zero, and squaring narrows them: noise 0.1 gives
        // 0.81, noise 0.5 only 0.25.
        float r = 1.0f - std::fabs(gradientNoise2(x, y, seed + uint32_t(o) * 101U, periodX, periodY));
        sum += amplitude * r * r;
        norm += amplitude;
        amplitude *= 0.5f;
        x *= 2;
        y *= 2;
        periodX *= 2;
        periodY *= 2;
    }
    return sum / norm;
}

CellSample cellNoise2(float x, float y, uint32_t seed, int periodX, int periodY, float jitter) {
    int ix = int(std::floor(x)), iy = int(std::floor(y));
    CellSample best{1e9f, 1e9f, 0, 0, 0};
    for (int j = -2; j <= 2; j++) {
        for (int i = -2; i <= 2; i++) {
            int cx = ix + i, cy = iy + j;
            // The hash takes the wrapped cell but the point's position uses the unwrapped one, so
            // a neighbour across the seam is measured where it appears, not a whole period away.
            uint32_t h = hashInts(uint32_t(wrap(cx, periodX)), uint32_t(wrap(cy, periodY)), 7, seed);
            // The low and high halves of the hash move the point in x and y. A jitter of 0.8 keeps
            // it between 0.1 and 0.9 of its cell.
            float px = cx + 0.5f + jitter * ((float(h & 0xffff) / 65535.0f) - 0.5f);
            float py = cy + 0.5f + jitter * ((float(h >> 16) / 65535.0f) - 0.5f);
            float d = std::sqrt((px - x) * (px - x) + (py - y) * (py - y));
            if (d < best.nearest) {
                // The old nearest distance must move to second before it is overwritten.
                best.second = best.nearest;
                best.nearest = d;
                best.cell = h;
                best.centreX = px;
                best.centreY = py;
            } else if (d < best.second) {
                best.second = d;
            }
        }
    }
    return best;
}
