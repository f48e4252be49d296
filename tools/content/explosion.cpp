// explosion0000.bmp ... explosion0019.bmp: a fireball on black. A white-hot core swells fast, the
// noise-driven flames cool through yellow and orange to red, grey-brown smoke rolls out of them,
// sparks fly out, and the whole fades to black by the last frames.
#include <cmath>
#include <cstdio>

#include "content_registry.h"
#include "noise.h"
#include "picture.h"

namespace {

const int SIZE = 256;
const int FRAMES = 20;
const uint32_t SEED = 0xb00f;
const int SPARKS = 48;

const RampStop fireRamp[] = {{0.0f, rgb(0, 0, 0)},
                             {0.12f, rgb(0.16f, 0.03f, 0.01f)},
                             {0.3f, rgb(0.62f, 0.08f, 0.02f)},
                             {0.48f, rgb(1.0f, 0.36f, 0.04f)},
                             {0.66f, rgb(1.0f, 0.72f, 0.2f)},
                             {0.84f, rgb(1.0f, 0.95f, 0.7f)},
                             {1.0f, rgb(1.0f, 1.0f, 1.0f)}};

struct Spark {
    float dirX, dirY, speed, size;
};

// The size of the fireball, in half-widths of the picture (the dense flames reach about two
// thirds of it): big at once, so that the blast spills well past the square behind it from the
// first frame, and near its full size by frame 3.
float fireRadius(float t) { return 0.6f + 0.34f * (1 - std::exp(-t / 0.08f)); }

Colour fireball(float px, float py, float t) {
    float r = std::sqrt(px * px + py * py);
    float radius = fireRadius(t);
    // Warp the plane with slow noise so the flames curl, and let the pattern boil outward.
    float wx = px + 0.18f * fbm3(px * 2.1f, py * 2.1f, t * 1.3f, 4, SEED + 1);
    float wy = py + 0.18f * fbm3(px * 2.1f + 7.3f, py * 2.1f, t * 1.3f, 4, SEED + 2);
    float wr = std::sqrt(wx * wx + wy * wy);
    float zoom = 3.2f / (0.6f + radius);
    float boil = turbulence3(wx * zoom, wy * zoom, t * 2.2f, 6, SEED + 3);
    float shape = 1 - wr / radius + (boil - 0.28f) * 1.5f;
    float density = smoothstep(0.0f, 0.45f, shape);

    // Heat: the core is hottest early on and everything cools as it grows.
    float cooling = 1.2f - 1.12f * t;
    float heat = density * cooling * (0.55f + 0.7f * boil);
    float coreSize = 0.2f + 0.2f * t;
    float core = std::exp(-(r * r) / (coreSize * coreSize)) * std::pow(std::fmax(0.0f, 1.0f - 1.4f * t), 1.4f) * 1.4f;
    heat = clamp01(heat + core);
    Colour c = sampleRamp(fireRamp, 7, heat);

    // Smoke rolls out of the cooling flames: billows of grey-brown, a little wider than the fire,
    // lit warm from below where embers still glow, with the hotter flames showing through.
    float puff = turbulence3(wx * zoom * 0.7f + 3.1f, wy * zoom * 0.7f, t * 1.4f, 5, SEED + 5);
    float smokeShape = 1 - wr / (radius * (1.0f + 0.12f * t)) + (puff - 0.3f) * 1.6f;
    float smokeDensity = smoothstep(0.0f, 0.45f, smokeShape);
    float smokeOpacity = smokeDensity * smoothstep(0.3f, 0.72f, t) * (1 - smoothstep(0.35f, 0.75f, heat)) * 0.92f;
    float tone = 0.55f + 0.55f * puff + 0.25f * fbm3(wx * 6, wy * 6, t, 3, SEED + 4);
    Colour smoke = rgb(0.42f, 0.38f, 0.34f) * tone + c * 0.18f;
    c = mixColour(c, smoke, smokeOpacity);

    // A brief flash ring on the first frames.
    float ring = std::exp(-std::pow((r - (0.38f + 1.1f * t)) / 0.03f, 2.0f)) * std::fmax(0.0f, 1 - 3 * t);
    c = c + rgb(1.0f, 0.85f, 0.55f) * (ring * 0.45f);
    return c;
}

int generateExplosion(ContentOutput& out) {
    Spark sparks[SPARKS];
    for (int i = 0; i < SPARKS; i++) {
        float angle = 6.2831853f * hashUnit(uint32_t(i), 0, 0, SEED + 9);
        sparks[i] = {std::cos(angle), std::sin(angle), 0.35f + 0.55f * hashUnit(uint32_t(i), 1, 0, SEED + 9),
                     0.6f + 1.0f * hashUnit(uint32_t(i), 2, 0, SEED + 9)};
    }
    for (int frame = 0; frame < FRAMES; frame++) {
        // Frames 0 to 18 span the 0.9 s that are shown.
        float t = frame / 18.0f;
        // Full strength to about frame 11, then down to black by the last frames.
        float fade = 1 - smoothstep(0.6f, 1.06f, t);
        Picture picture(SIZE, SIZE);
        for (int y = 0; y < SIZE; y++) {
            for (int x = 0; x < SIZE; x++) {
                float px = (x + 0.5f - SIZE * 0.5f) / (SIZE * 0.5f);
                float py = (y + 0.5f - SIZE * 0.5f) / (SIZE * 0.5f);
                Colour c = fireball(px, py, t);
                // Sparks with short tails, cooling from yellow to red.
                for (const Spark& s : sparks) {
                    float travel = 0.3f + s.speed * (1 - std::exp(-2.6f * t));
                    float along = px * s.dirX + py * s.dirY;
                    float across = -px * s.dirY + py * s.dirX;
                    float tail = 0.05f + 0.12f * (1 - t);
                    float d = along - travel;
                    if (d > 0.02f || d < -tail || std::fabs(across) > 0.02f) continue;
                    float glow = std::exp(-(across * across) / (0.00004f * s.size)) * (1 + d / tail);
                    c = c + rgb(1.0f, 0.75f - 0.45f * t, 0.3f - 0.25f * t) * (glow * (1.1f - t));
                }
                float r = std::sqrt(px * px + py * py);
                picture.at(x, y) = c * (fade * smoothstep(0.99f, 0.84f, r));
            }
        }
        char name[32];
        snprintf(name, sizeof name, "explosion00%.2d.bmp", frame);
        if (out.writeBitmap(name, picture) != 0) return -1;
    }
    return 0;
}

ContentGroupRegistration registration({"explosion", generateExplosion});

}  // namespace
