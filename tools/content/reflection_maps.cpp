// CHROME_1.bmp and GOLDEN_2.bmp: reflection maps for the chrome and golden bodies, in the
// panorama layout: a bright sky above a sharp horizon, dark ground below, streaks; seamless around.
#include <cmath>

#include "content_registry.h"
#include "noise.h"
#include "panorama.h"
#include "picture.h"

namespace {

const int SIZE = 256;
const float PI = 3.14159265f;

struct Palette {
    Colour zenith, horizon, edge, groundNear, groundFar, streak;
    uint32_t seed;
};

Colour reflection(const Palette& p, const Direction& d) {
    float ax = std::cos(d.longitude), az = std::sin(d.longitude);
    // Long streaks running around, narrow in latitude.
    float streaks = fbm3(ax * 1.5f, d.latitude * 14, az * 1.5f, 4, p.seed);
    float fine = gradientNoise3(ax * 4, d.latitude * 60, az * 4, p.seed + 1);
    Colour c;
    if (d.latitude >= 0) {
        float h = d.latitude / (PI / 2);
        c = mixColour(p.horizon, p.zenith, std::pow(h, 0.6f));
        c = c + p.streak * (clamp01(streaks * 1.6f + 0.1f) * 0.35f * (1 - h) + fine * 0.05f);
        // A soft highlight up and to one side, and the bright rim just above the horizon.
        const float spotX = 0.76f * std::cos(2.2f), spotY = 0.65f, spotZ = 0.76f * std::sin(2.2f);
        float facing = d.x * spotX + d.y * spotY + d.z * spotZ;
        float spot = std::exp(-(1 - facing) / 0.01f) + 0.3f * std::exp(-(1 - facing) / 0.08f);
        c = c + p.streak * (spot * 0.6f);
        c = mixColour(c, p.edge, std::exp(-d.latitude / 0.025f));
    } else {
        float h = -d.latitude / (PI / 2);
        c = mixColour(p.groundNear, p.groundFar, std::pow(h, 0.7f));
        c = c * (0.75f + 0.5f * clamp01(streaks + 0.5f)) + p.streak * (fine * 0.03f);
        // Far-off ridges along the horizon, dark against the bright sky above.
        c = c * (1 - 0.4f * std::exp(-h / 0.05f));
    }
    return c;
}

int paint(ContentOutput& out, const char* name, const Palette& palette) {
    Picture picture(SIZE, SIZE);
    for (int y = 0; y < SIZE; y++) {
        for (int x = 0; x < SIZE; x++) {
            Colour sum;
            for (int j = 0; j < 2; j++) {
                for (int i = 0; i < 2; i++) {
                    sum = sum + reflection(palette, panoramaDirection(x + 0.25f + 0.5f * i, y + 0.25f + 0.5f * j, SIZE, SIZE));
                }
            }
            picture.at(x, y) = sum * 0.25f;
        }
    }
    return out.writeBitmap(name, picture);
}

int generateReflectionMaps(ContentOutput& out) {
    const Palette chrome = {rgb(0.3f, 0.42f, 0.62f), rgb(0.85f, 0.9f, 0.97f), rgb(1.0f, 1.0f, 1.0f),
                            rgb(0.1f, 0.09f, 0.09f), rgb(0.32f, 0.3f, 0.3f), rgb(1.0f, 1.0f, 1.0f), 0xc401};
    const Palette golden = {rgb(0.75f, 0.42f, 0.08f), rgb(1.0f, 0.88f, 0.52f), rgb(1.0f, 0.98f, 0.85f),
                            rgb(0.1f, 0.05f, 0.01f), rgb(0.36f, 0.2f, 0.06f), rgb(1.0f, 0.9f, 0.6f), 0x901d};
    if (paint(out, "CHROME_1.bmp", chrome) != 0) return -1;
    return paint(out, "GOLDEN_2.bmp", golden);
}

ContentGroupRegistration registration({"reflection_maps", generateReflectionMaps});

}  // namespace
