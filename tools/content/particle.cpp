// Particle.bmp: a soft round glow, white in the middle, pure black well inside the edges, so the
// faces can tint it and additive blending leaves no square.
#include <cmath>

#include "content_registry.h"
#include "picture.h"

namespace {

const int SIZE = 128;

int generateParticle(ContentOutput& out) {
    Picture picture(SIZE, SIZE);
    for (int y = 0; y < SIZE; y++) {
        for (int x = 0; x < SIZE; x++) {
            float dx = (x + 0.5f - SIZE * 0.5f) / (SIZE * 0.5f);
            float dy = (y + 0.5f - SIZE * 0.5f) / (SIZE * 0.5f);
            float r = std::sqrt(dx * dx + dy * dy);
            // A wide halo that reaches zero at 0.82 of the radius, and a hot core.
            float halo = clamp01(1 - r / 0.82f);
            halo = halo * halo * (3 - 2 * halo);
            float core = std::exp(-(r * r) / (0.16f * 0.16f));
            float v = clamp01((0.72f * halo * halo + 0.45f * core + 0.25f * halo) / 1.42f);
            picture.at(x, y) = rgb(v, v, v);
        }
    }
    return out.writeBitmap("Particle.bmp", picture);
}

ContentGroupRegistration registration({"particle", generateParticle});

}  // namespace
