// logo-principal.bmp: the event's emblem, a luminous ringed star with glowing steel "MARVEK" across
// it, on pure black (it is added at half strength over the title ribbon, where black does not show).
// The square picture is stretched onto a panel 9 wide and 10.44 tall, so everything is painted in
// panel-shaped coordinates: the emblem is squashed vertically here and comes out round on screen.
#include <cmath>

#include "content_registry.h"
#include "icon.h"
#include "letters.h"
#include "metal.h"
#include "noise.h"
#include "picture.h"

namespace {

const int SIZE = 256;
const uint32_t SEED = 0x10c0;
const float PI = 3.14159265f;
// Panel height over width: one picture row covers this much more screen than one column.
const float STRETCH = 10.44f / 9.0f;

// Steel lit from within: it is added at alpha 0.5, so even its shadows must stay bright.
const MetalFinish glowingSteel = {rgb(1.0f, 1.0f, 1.0f), rgb(0.7f, 0.88f, 1.0f), rgb(0.48f, 0.72f, 1.0f),
                                  rgb(0.8f, 0.95f, 1.0f), rgb(1.0f, 1.0f, 1.0f)};

float line(float distance, float width) { return std::exp(-(distance * distance) / (width * width)); }

// widen scales the thin lines: 1 for the logo itself, more for a small icon, where they would
// vanish between pixels (and the rune ticks, finer still, are left out).
Colour emblem(float px, float py, float widen) {
    float r = std::sqrt(px * px + py * py);
    float a = std::atan2(py, px);
    Colour c;

    // Swirling energy inside the ring, in polar noise so it wraps around.
    float swirl = fbm2(std::cos(a) * 2.5f + r * 3, std::sin(a) * 2.5f - r * 2, 5, SEED);
    float energy = clamp01(swirl * 0.8f + 0.35f) * smoothstep(0.78f, 0.3f, r);
    c = c + rgb(0.25f, 0.08f, 0.45f) * (energy * 0.8f);

    // The rings and the rune ticks between them.
    c = c + rgb(0.3f, 0.8f, 1.0f) * (line(r - 0.86f, 0.012f * widen) * 1.2f + line(r - 0.86f, 0.05f) * 0.35f);
    c = c + rgb(0.35f, 0.7f, 1.0f) * (line(r - 0.7f, 0.009f * widen) * 0.9f + line(r - 0.7f, 0.04f) * 0.25f);
    float tickPhase = a / (2 * PI) * 48;
    float tick = tickPhase - std::floor(tickPhase);
    int tickIndex = int(std::floor(tickPhase)) & 3;
    float tickEnd = tickIndex == 0 ? 0.84f : 0.79f;
    if (widen <= 2 && r > 0.73f && r < tickEnd) c = c + rgb(0.5f, 0.85f, 1.0f) * (line(tick - 0.5f, 0.07f) * 0.9f);

    // The eight-pointed star, long points on the axes, with a glowing outline.
    float sector = a / (2 * PI) * 8 + 8;
    float f = std::fabs((sector - std::floor(sector)) - 0.5f) * 2;  // 1 on a point, 0 between
    int point = int(std::floor(sector + 0.5f)) & 1;
    float tip = point == 0 ? 0.66f : 0.45f;
    float edge = 0.24f + (tip - 0.24f) * std::pow(f, 2.2f);
    float inside = r - edge;
    if (inside < 0) {
        float depth = clamp01(-inside / edge);
        // Facets: each half of a point is lit differently, a metal star seen under coloured light.
        float facet = ((sector - std::floor(sector)) < 0.5f) ? 1.0f : 0.55f;
        Colour body = mixColour(rgb(0.9f, 0.35f, 0.08f), rgb(1.0f, 0.85f, 0.4f), depth);
        c = c + body * (facet * (0.55f + 0.6f * depth));
    }
    c = c + rgb(1.0f, 0.7f, 0.3f) * (line(inside, 0.01f * widen) * 0.9f + line(inside, 0.045f) * 0.3f);
    // Hot centre.
    c = c + rgb(1.0f, 0.95f, 0.8f) * (std::exp(-r * r / 0.004f) * 1.2f);
    return c;
}

// Picture pixel to panel pixel: rows are spread apart about the centre by the panel's stretch.
float panelY(float y) { return SIZE * 0.5f + (y - SIZE * 0.5f) * STRETCH; }

// The lettering at one picture pixel, 4 x 4 samples: the bevelled steel and how much of the pixel
// it covers.
Colour letterMetal(const Lettering& word, int x, int y, float* coverage) {
    Colour metal;
    *coverage = 0;
    for (int j = 0; j < 4; j++) {
        for (int i = 0; i < 4; i++) {
            float sx = x + (i + 0.5f) / 4, sy = panelY(y + (j + 0.5f) / 4);
            BevelSample s = bevelAt(word, sx, sy, 2.8f);
            if (s.inside == 0) continue;
            float faceT = (sy - (word.top - word.halfWidth)) / (word.bottom - word.top + 2 * word.halfWidth);
            // Pushed past white in blue, so that at half strength the face stays a clear steel blue.
            Colour lit = shadeMetal(glowingSteel, s, faceT) * rgb(0.8f, 1.1f, 1.5f);
            // The bevel's outer edge glows, so each letter is outlined in light.
            lit = lit + rgb(0.55f, 0.85f, 1.0f) * (s.rim * s.rim * 0.9f);
            metal = metal + lit;
            *coverage += 1;
        }
    }
    if (*coverage > 0) metal = metal * (1.0f / *coverage);
    *coverage /= 16;
    return metal;
}

int generateLogo(ContentOutput& out) {
    Picture picture(SIZE, SIZE);
    Lettering word = layOutWord("MARVEK", SIZE * 0.5f, SIZE * 0.5f, 40, 4.8f, 6, 204);
    const float bandHalf = 33;
    for (int y = 0; y < SIZE; y++) {
        for (int x = 0; x < SIZE; x++) {
            float fx = x + 0.5f, fy = panelY(y + 0.5f);
            float px = (fx - SIZE * 0.5f) / (SIZE * 0.5f), py = (fy - SIZE * 0.5f) / (SIZE * 0.5f);
            Colour c = emblem(px, py, 1.0f);
            // A dark band carries the name; its edges glow.
            float band = std::fabs(fy - SIZE * 0.5f);
            float halfLength = 118 * std::sqrt(clamp01(1 - (px * px) / 0.85f));
            if (band < bandHalf && std::fabs(fx - SIZE * 0.5f) < halfLength) c = c * 0.08f;
            float bandEdge = std::fabs(band - bandHalf);
            if (std::fabs(fx - SIZE * 0.5f) < halfLength) c = c + rgb(0.3f, 0.8f, 1.0f) * (line(bandEdge, 1.2f) * 0.9f);

            // A blue halo round the letters, well below their own brightness so they stand out.
            StrokeSample near = nearestStroke(word, fx, fy);
            float outside = std::fmax(0.0f, near.distance - word.halfWidth);
            c = c + rgb(0.2f, 0.55f, 1.0f) * (0.5f * std::exp(-outside / 7.0f));
            if (near.distance < word.halfWidth + 1.5f * STRETCH) {
                float coverage = 0;
                Colour metal = letterMetal(word, x, y, &coverage);
                if (coverage > 0) c = mixColour(c, metal, coverage);
            }
            c = c + rgb(0.8f, 0.95f, 1.0f) * glint(fx, fy, word.right + 2, word.top - 2, 14);
            float r = std::sqrt(px * px + py * py);
            picture.at(x, y) = c * smoothstep(0.99f, 0.93f, r);
        }
    }
    return out.writeBitmap("logo-principal.bmp", picture);
}

ContentGroupRegistration registration({"logo", generateLogo});

}  // namespace

Colour logoEmblem(float px, float py, float widen) { return emblem(px, py, widen); }
