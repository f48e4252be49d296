// Merivanths.bmp: the demo's title picture, "MERIVANTH" in bevelled gold on a dark textured band.
#include <cmath>

#include "content_registry.h"
#include "letters.h"
#include "metal.h"
#include "noise.h"
#include "picture.h"

namespace {

const int WIDTH = 512, HEIGHT = 128;
const uint32_t SEED = 0x71e1;

Colour band(float x, float y) {
    float warp = fbm2(x / 90.0f, y / 90.0f, 4, SEED);
    // The first noise bends the coordinates of the second, which turns plain blobs into swirls.
    // The unequal divisors, 55 and 40, stretch the clouds along the band.
    float cloud = fbm2(x / 55.0f + 2.5f * warp, y / 40.0f - 1.5f * warp, 6, SEED + 7);
    const RampStop ramp[] = {{0.0f, rgb(0.01f, 0.01f, 0.03f)},
                             {0.45f, rgb(0.05f, 0.03f, 0.10f)},
                             {0.7f, rgb(0.13f, 0.05f, 0.16f)},
                             {1.0f, rgb(0.06f, 0.12f, 0.20f)}};
    // The offset puts a cloud value of 0 at 0.5, between the second and third stops; the clamp
    // keeps strong values on the ramp.
    Colour c = sampleRamp(ramp, 4, clamp01(cloud * 0.9f + 0.5f));
    // Fine brushed streaks along the band.
    float brush = gradientNoise2(x / 70.0f, y * 1.7f, SEED + 3) * 0.5f + 0.5f;
    c = c * (0.8f + 0.4f * brush);
    // A few faint stars in the dark.
    float speck = hashUnit(uint32_t(x), uint32_t(y), 1, SEED);
    // Brightness grows from nothing at the threshold, so stars differ in strength: a speck of
    // 0.998 adds 0.36 of the star colour.
    if (speck > 0.996f) c = c + rgb(0.5f, 0.55f, 0.7f) * ((speck - 0.996f) * 180.0f);
    // Darker toward the ends and the rims, so the ribbon reads as a band.
    float across = std::sin(3.14159265f * (x + 0.5f) / WIDTH);
    float along = std::sin(3.14159265f * (y + 0.5f) / HEIGHT);
    return c * (0.35f + 0.65f * std::sqrt(across)) * (0.6f + 0.4f * along);
}

// The bevelled gold rails along the top and bottom edges.
Colour rail(Colour under, float y, float centre) {
    float d = y - centre;
    if (std::fabs(d) > 2.6f) return under;
    // The strip is shaded as a half-round bar. The two middle terms form a unit normal across it:
    // at d = 1.3 they are 0.5 and about 0.866, whose squares add up to 1.
    BevelSample s{1, 0, d / 2.6f, std::sqrt(std::fmax(0.0f, 1 - (d / 2.6f) * (d / 2.6f))), 0};
    Colour metal = shadeMetal(goldFinish, s, 0.35f);
    // The metal is solid up to 1.6 from the centre and fades over the last pixel, so at 2.1 it
    // covers half.
    return mixColour(under, metal, clamp01(2.6f - std::fabs(d)));
}

// Each pixel is painted from back to front: band, shadow, glow, rails, letters, glints. Each layer
// changes or covers the colour left by the one before, so the order decides what hides what.
int generateTitle(ContentOutput& out) {
    Picture picture(WIDTH, HEIGHT);
    Lettering word = layOutWord("MERIVANTH", WIDTH * 0.5f, HEIGHT * 0.5f, 66, 7.5f, 9, 452);
    const float bevel = 4.5f;
    const float glints[][3] = {{word.left, word.top, 13}, {WIDTH * 0.5f + 40, word.top - 1, 9},
                               {word.right, word.bottom, 11}};
    for (int y = 0; y < HEIGHT; y++) {
        for (int x = 0; x < WIDTH; x++) {
            float px = x + 0.5f, py = y + 0.5f;
            Colour c = band(px, py);
            // Drop shadow, then the warm glow that the letters cast on the band.
            StrokeSample shadow = nearestStroke(word, px - 4, py - 5);
            c = c * (1 - 0.7f * smoothstep(word.halfWidth + 4, word.halfWidth - 1, shadow.distance));
            StrokeSample near = nearestStroke(word, px, py);
            // Zero anywhere inside a stroke, so the glow is at full strength there and falls off
            // only outside.
            float outside = std::fmax(0.0f, near.distance - word.halfWidth);
            c = c + rgb(1.0f, 0.45f, 0.08f) * (0.5f * std::exp(-outside / 9.0f)) +
                rgb(0.6f, 0.2f, 0.5f) * (0.12f * std::exp(-outside / 30.0f));
            c = rail(c, py, 7);
            c = rail(c, py, HEIGHT - 7);
            // A subsample lies at most about 0.53 from the pixel centre, so the margin of 1.5
            // takes in every pixel that the edge can touch, while the rest skip the costly
            // sampling.
            if (near.distance < word.halfWidth + 1.5f) {
                // 4 x 4 samples across the letter's edge.
                Colour metal;
                float coverage = 0;
                for (int j = 0; j < 4; j++) {
                    for (int i = 0; i < 4; i++) {
                        float sx = x + (i + 0.5f) / 4, sy = y + (j + 0.5f) / 4;
                        BevelSample s = bevelAt(word, sx, sy, bevel);
                        if (s.inside == 0) continue;
                        // Runs from 0 at the upper rim of the strokes to 1 at the lower rim;
                        // word.top and word.bottom are widened by half a stroke on each side.
                        float faceT = (sy - (word.top - word.halfWidth)) / (word.bottom - word.top + 2 * word.halfWidth);
                        float scratch = 0.92f + 0.08f * gradientNoise2(sx / 3.0f, sy / 40.0f, SEED + 11);
                        metal = metal + shadeMetal(goldFinish, s, faceT) * scratch;
                        coverage += 1;
                    }
                }
                // The metal is averaged over the samples that hit the letter only, then blended by
                // their share of the 16. With 4 hits a quarter of the pixel is metal, and the edge
                // does not darken.
                if (coverage > 0) c = mixColour(c, metal * (1.0f / coverage), coverage / 16);
            }
            for (const auto& g : glints) c = c + rgb(1.0f, 0.97f, 0.85f) * glint(px, py, g[0], g[1], g[2]);
            picture.at(x, y) = c;
        }
    }
    return out.writeBitmap("Merivanths.bmp", picture);
}

ContentGroupRegistration registration({"title", generateTitle});

}  // namespace
