#include "arctic_world.h"

#include <cmath>

#include "noise.h"

const Colour arcticHorizonSky = rgb(0.88f, 0.92f, 0.96f);

namespace {

const uint32_t SEED = 0xa2c7;
const float PI = 3.14159265f;

const Colour zenithSky = rgb(0.22f, 0.38f, 0.66f);

// The sun: ahead of the camera, a little to the right and low.
const float sunLongitude = PI + 0.3f, sunLatitude = 0.1f;

float sunAngle(const Direction& d) {
    float sx = std::cos(sunLatitude) * std::cos(sunLongitude), sy = std::sin(sunLatitude),
          sz = std::cos(sunLatitude) * std::sin(sunLongitude);
    float dot = d.x * sx + d.y * sy + d.z * sz;
    return std::acos(dot > 1 ? 1 : (dot < -1 ? -1 : dot));
}

// Height of the icebergs above the horizon (radians) at a longitude.
float icebergHeight(float longitude) {
    float cx = std::cos(longitude) * 3, cz = std::sin(longitude) * 3;
    float mass = fbm3(cx, 0.5f, cz, 3, SEED + 20);
    float crags = fbm3(cx * 6, 1.5f, cz * 6, 3, SEED + 21);
    float h = (mass - 0.03f) * 0.7f + crags * 0.07f;
    return h > 0 ? h : 0;
}

Colour sky(const Direction& d, bool withSun) {
    float h = d.latitude / (PI / 2);
    Colour c = mixColour(arcticHorizonSky, zenithSky, std::pow(h, 0.55f));
    // Wisps of high cloud, stretched along the horizon.
    float cloud = fbm3(d.x * 2.5f, d.y * 11, d.z * 2.5f, 6, SEED + 1);
    c = mixColour(c, rgb(0.97f, 0.96f, 0.96f), clamp01(cloud * 1.4f - 0.1f) * 0.55f * (1 - h));
    // The aurora behind the camera, where the sky is darkest.
    float ax = std::cos(d.longitude), az = std::sin(d.longitude);
    float centre = 0.62f + 0.18f * fbm3(ax * 1.7f, 0.2f, az * 1.7f, 3, SEED + 2);
    float curtain = std::exp(-std::pow((d.latitude - centre) / 0.09f, 2.0f));
    curtain += std::exp(-std::pow((d.latitude - centre - 0.12f) / 0.2f, 2.0f)) * 0.5f;
    float rays = 0.45f + 0.55f * std::fabs(gradientNoise3(ax * 24, d.latitude * 2, az * 24, SEED + 3));
    float behind = smoothstep(-0.2f, 0.7f, ax);
    c = c + mixColour(rgb(0.15f, 0.85f, 0.45f), rgb(0.6f, 0.25f, 0.8f), clamp01((d.latitude - centre) * 5)) *
                (curtain * rays * behind * 0.35f);
    if (!withSun) return c;
    // The sun and its halo.
    float angle = sunAngle(d);
    c = c + rgb(1.0f, 0.85f, 0.6f) * (std::exp(-angle / 0.1f) * 0.7f) + rgb(1.0f, 0.9f, 0.75f) * (std::exp(-angle / 0.5f) * 0.25f);
    if (angle < 0.03f) c = rgb(1.0f, 1.0f, 0.94f);
    return c;
}

Colour iceberg(const Direction& d, float height) {
    // Lit on the sun's side: compare the profile a little to either side.
    float slope = icebergHeight(d.longitude + 0.01f) - icebergHeight(d.longitude - 0.01f);
    float toSun = std::sin(d.longitude - sunLongitude) < 0 ? 1.0f : -1.0f;
    float lit = clamp01(0.55f + slope * toSun * 25);
    float facets = 0.5f + 0.5f * fbm3(d.x * 30, d.y * 40, d.z * 30, 4, SEED + 22);
    Colour shade = mixColour(rgb(0.42f, 0.6f, 0.78f), rgb(0.96f, 0.98f, 1.0f), clamp01(lit * 0.8f + facets * 0.4f));
    // Snow caps and the blue of the ice low down.
    float rise = clamp01(d.latitude / (height + 1e-4f));
    shade = mixColour(mixColour(shade, rgb(0.35f, 0.62f, 0.8f), 0.3f), shade, rise);
    return mixColour(shade, arcticHorizonSky, 0.25f);
}

Colour iceField(const Direction& d, float pixelAngle, bool withSun) {
    // Project onto the ground plane one unit below the eye.
    float depth = -d.y;
    float gx = d.x / depth, gz = d.z / depth;
    // How much ground one pixel spans along the view, in plates: it grows as 1 / depth^2.
    float footprint = 1.3f * pixelAngle / (depth * depth);
    CellSample plates = cellNoise2(gx * 1.3f, gz * 1.3f, SEED + 30);
    // A crack narrower than the footprint is drawn as wide as the footprint and as much fainter,
    // so the far cracks thin into a haze instead of breaking into dots.
    const float crackWidth = 0.06f;
    float spread = crackWidth + 2 * footprint;
    float crack = smoothstep(spread, 0.0f, plates.second - plates.nearest) * crackWidth / spread;
    float drift = fbm2(gx * 0.7f, gz * 0.7f, 6, SEED + 31);
    // Each plate's own shade blurs into its neighbours' once plates shrink to a few pixels.
    float plateDetail = 1 / (1 + footprint * footprint / 0.02f);
    float blueIce = hashUnit(plates.cell, 0, 0, SEED + 32) < 0.3f ? 1.0f : 0.0f;
    blueIce = mixf(0.3f, blueIce, plateDetail);
    Colour snow = mixColour(rgb(0.7f, 0.78f, 0.88f), rgb(0.97f, 0.98f, 1.0f), clamp01(0.55f + drift * 0.9f));
    Colour ice = mixColour(rgb(0.38f, 0.62f, 0.8f), rgb(0.7f, 0.86f, 0.95f), clamp01(0.5f + drift));
    Colour c = mixColour(snow, ice, blueIce * 0.8f);
    c = mixColour(c, rgb(0.18f, 0.32f, 0.5f), crack * 0.75f);
    if (withSun) {
        // Glitter on the sun's path across the ice.
        float path = std::cos(d.longitude - sunLongitude);
        // Glints a fortieth of a unit across; where a pixel spans many of them only their average shows.
        float sparkle = hashUnit(uint32_t(gx * 40 + 10000), uint32_t(gz * 40 + 10000), 2, SEED + 33) > 0.93f ? 1.0f : 0.0f;
        float glintDetail = 1 / (1 + std::pow(footprint * 40 / 1.3f, 2.0f));
        sparkle = mixf(0.07f, sparkle, glintDetail);
        if (path > 0.96f && depth < 0.3f) c = c + rgb(1.0f, 0.95f, 0.85f) * ((path - 0.96f) * 20 * sparkle);
        c = c + rgb(1.0f, 0.9f, 0.75f) * (std::exp(-std::pow((1 - path) / 0.02f, 1.0f)) * std::exp(-depth * 6) * 0.5f);
    }
    // Haze toward the horizon hides the projection's infinity.
    return mixColour(arcticHorizonSky, c, 1 - std::exp(-depth * 9));
}

}  // namespace

Colour arcticWorld(const Direction& d, float pixelAngle, bool withSun) {
    if (d.latitude < 0) return iceField(d, pixelAngle, withSun);
    float height = icebergHeight(d.longitude);
    return d.latitude < height ? iceberg(d, height) : sky(d, withSun);
}
