/*
 * Colours one point of a raised metal surface from its normal, combining diffuse and specular
 * light from one fixed direction with a two-part gradient that stands for the reflected
 * surroundings. A separate function gives the brightness of a star-shaped glint.
 */
#include "metal.h"

#include <cmath>

const MetalFinish goldFinish = {rgb(1.0f, 0.96f, 0.78f), rgb(0.98f, 0.74f, 0.28f), rgb(0.28f, 0.13f, 0.03f),
                                rgb(0.95f, 0.58f, 0.16f), rgb(1.0f, 0.95f, 0.8f)};
const MetalFinish steelFinish = {rgb(0.92f, 0.96f, 1.0f), rgb(0.55f, 0.66f, 0.8f), rgb(0.1f, 0.1f, 0.13f),
                                 rgb(0.6f, 0.62f, 0.7f), rgb(1.0f, 1.0f, 1.0f)};

Colour shadeMetal(const MetalFinish& finish, const BevelSample& s, float faceT) {
    // Light from the upper left, toward the viewer (y points down the picture).
    const float lx = -0.45f, ly = -0.6f, lz = 0.66f;
    float diffuse = s.nx * lx + s.ny * ly + s.nz * lz;
    if (diffuse < 0) diffuse = 0;
    // The view direction is (0, 0, 1), so light plus view is the half vector, which needs scaling
    // to length 1.
    float hx = lx, hy = ly, hz = lz + 1;
    float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    float nh = (s.nx * hx + s.ny * hy + s.nz * hz) / hl;
    float specular = nh > 0 ? std::pow(nh, 60.0f) : 0;

    // The reflected ray's tilt moves the gradient: bevels facing up see more sky.
    float reflectY = 2 * s.nz * s.ny;
    float t = clamp01(faceT + reflectY * 0.45f);
    Colour env;
    // The two branches do not meet in colour: the jump from horizon to ground at 0.52 draws the
    // sharp horizon line.
    if (t < 0.52f) {
        env = mixColour(finish.sky, finish.horizon, smoothstep(0.0f, 0.52f, t));
    } else {
        env = mixColour(finish.ground, finish.low, smoothstep(0.53f, 1.0f, t));
    }
    Colour lit = env * (0.45f + 0.75f * diffuse);
    return lit + finish.sheen * (specular * 0.9f);
}

float glint(float x, float y, float cx, float cy, float size) {
    float dx = std::fabs(x - cx), dy = std::fabs(y - cy);
    // Each arm fades slowly along one axis and within a pixel or so across it. At the centre the
    // result is 2.6, not 1.
    float arms = std::exp(-dx / 1.1f) * std::exp(-dy / size) + std::exp(-dy / 1.1f) * std::exp(-dx / size);
    float core = std::exp(-(dx * dx + dy * dy) / (size * 0.15f));
    return arms * 0.8f + core;
}
