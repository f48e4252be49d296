// CHROME_1.bmp and GOLDEN_2.bmp: reflection maps for the chrome and golden bodies, in the
// panorama layout. The body's equator stays edge-on at the screen's horizon, so neither map has a
// hard horizon or a dark half: the chrome reflects the arctic world in cool steel with the ground
// dimmed only to about two thirds, the gold is banded by latitude; both are seamless around.
#include <cmath>

#include "arctic_world.h"
#include "content_registry.h"
#include "noise.h"
#include "panorama.h"
#include "picture.h"

namespace {

const int SIZE = 256;
const float PI = 3.14159265f;
const float rowAngle = PI / SIZE;

float luminance(Colour c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

Colour chrome(const Direction& d) {
    // The world without its sun: the light's own highlight shows on the body instead.
    Colour world = arcticWorld(d, 2 * rowAngle, false);
    float grey = luminance(world);
    Colour steel = mixColour(rgb(grey, grey, grey), world, 0.3f) * rgb(0.9f, 0.95f, 1.04f);
    // The ground is dimmed, not darkened, and the change spreads over ten rows.
    float below = smoothstep(2 * rowAngle, -8 * rowAngle, d.latitude);
    steel = steel * mixf(1.0f, 0.68f, below);
    // Streaks running around, narrow in latitude, as on polished metal.
    float ax = std::cos(d.longitude), az = std::sin(d.longitude);
    float broad = fbm3(ax * 1.5f, d.latitude * 10, az * 1.5f, 4, 0xc401);
    float fine = gradientNoise3(ax * 3, d.latitude * 32, az * 3, 0xc402);
    steel = steel * (1.0f + 0.12f * broad + 0.06f * fine);
    // Polished: the bright reflections brighter, the dim ones dimmer.
    return rgb(std::pow(steel.r, 1.5f), std::pow(steel.g, 1.5f), std::pow(steel.b, 1.5f)) * 1.22f;
}

Colour gold(const Direction& d) {
    const RampStop ramp[] = {{0.0f, rgb(0.29f, 0.15f, 0.01f)},
                             {0.3f, rgb(0.72f, 0.45f, 0.10f)},
                             {0.65f, rgb(1.0f, 0.81f, 0.29f)},
                             {1.0f, rgb(1.0f, 0.97f, 0.86f)}};
    float ax = std::cos(d.longitude), az = std::sin(d.longitude);
    // The bands drift slowly up and down as they go around.
    float drift = fbm3(ax * 1.2f, 0.3f, az * 1.2f, 3, 0x901d);
    float lat = d.latitude + 0.12f * drift;
    float t = 0.6f + 0.28f * std::sin(lat * 7.0f + 0.6f) + 0.1f * fbm3(ax * 2, lat * 9, az * 2, 3, 0x901e);
    // Two bright rims, one above and one below the equator, and a warmer, slightly dimmer underside.
    t += 0.3f * std::exp(-std::pow((lat - 0.42f) / 0.09f, 2.0f)) + 0.18f * std::exp(-std::pow((lat + 0.5f) / 0.12f, 2.0f));
    t -= 0.06f * smoothstep(0.0f, -1.2f, lat);
    return sampleRamp(ramp, 4, clamp01(t));
}

int paint(ContentOutput& out, const char* name, Colour (*reflection)(const Direction&)) {
    Picture picture(SIZE, SIZE);
    for (int y = 0; y < SIZE; y++) {
        for (int x = 0; x < SIZE; x++) {
            Colour sum;
            for (int j = 0; j < 2; j++) {
                for (int i = 0; i < 2; i++) {
                    sum = sum + reflection(panoramaDirection(x + 0.25f + 0.5f * i, y + 0.25f + 0.5f * j, SIZE, SIZE));
                }
            }
            picture.at(x, y) = sum * 0.25f;
        }
    }
    // Blurred a little, so that nothing reads as painted on.
    blurPanorama(picture, 1.5f);
    return out.writeBitmap(name, picture);
}

int generateReflectionMaps(ContentOutput& out) {
    if (paint(out, "CHROME_1.bmp", chrome) != 0) return -1;
    return paint(out, "GOLDEN_2.bmp", gold);
}

ContentGroupRegistration registration({"reflection_maps", generateReflectionMaps});

}  // namespace
