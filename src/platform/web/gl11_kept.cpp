// Web: kept primitives. Much of a scene is given again each frame exactly as before (the duel's
// corridor, the sky, a quadric): a filled primitive of many vertices that comes back the same in
// the next frame is made once into buffers of its own, each distinct vertex once, and drawn from
// them from then on, so that WebGL is not sent it again each frame, only which of its triangles
// are in view. One that changes (a moving piece) stays in the batch; one not given in a frame is
// let go at its end.
//   DEPENDENCIES: none beyond the layer.
//   LIMITATIONS: triangles only (lines and points are drawn as the batch draws them).
#include <emscripten.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "platform/web/gl11_layer.h"

namespace {

// The page's tests read how many primitives were made kept.
EM_JS(void, webKeptMade, (), {
    Module.merivanthKeptMade = (Module.merivanthKeptMade || 0) + 1;
});

bool filled(GLenum mode) {
    return forEachTriangle(mode, 0, [](size_t, size_t, size_t) {});
}

// A word at a time: the corridor's five thousand vertices are hashed each frame.
uint64_t hashOf(GLenum mode, const std::vector<GivenVertex>& given) {
    uint64_t hash = 1469598103934665603ull ^ mode;
    const size_t words = given.size() * sizeof(GivenVertex) / sizeof(uint32_t);
    const auto* at = reinterpret_cast<const unsigned char*>(given.data());
    for (size_t i = 0; i < words; ++i) {
        uint32_t word;
        std::memcpy(&word, at + i * sizeof word, sizeof word);
        hash = (hash ^ word) * 1099511628211ull;
    }
    return hash;
}

// Seen once: kept if given the same in the next frame.
KeptPrimitive candidate(GLenum mode, const std::vector<GivenVertex>& given, unsigned frame) {
    KeptPrimitive kept;
    kept.mode = mode;
    kept.given = given;
    kept.lastFrame = frame;
    return kept;
}

bool sameAs(const KeptPrimitive& kept, GLenum mode, const std::vector<GivenVertex>& given) {
    return kept.mode == mode && kept.given.size() == given.size() &&
           std::memcmp(kept.given.data(), given.data(), given.size() * sizeof(GivenVertex)) == 0;
}

// The primitive's triangles over its distinct vertices, in GL's order and winding.
void makeBuffers(KeptPrimitive* kept) {
    std::vector<GivenVertex> vertices;
    std::vector<uint32_t> indices;
    std::unordered_map<std::string, uint32_t> known;
    auto indexOf = [&](const GivenVertex& v) {
        std::string key(reinterpret_cast<const char*>(&v), sizeof v);
        auto found = known.find(key);
        if (found != known.end()) return found->second;
        const uint32_t index = static_cast<uint32_t>(vertices.size());
        vertices.push_back(v);
        known.emplace(std::move(key), index);
        return index;
    };
    const std::vector<GivenVertex>& given = kept->given;
    forEachTriangle(kept->mode, given.size(), [&](size_t a, size_t b, size_t c) {
        indices.push_back(indexOf(given[a]));
        indices.push_back(indexOf(given[b]));
        indices.push_back(indexOf(given[c]));
    });
    makeKeptBuffers(kept, vertices, indices);
    kept->positions.clear();
    for (const GivenVertex& v : vertices) kept->positions.insert(kept->positions.end(), v.position, v.position + 3);
    kept->indices.swap(indices);
    webKeptMade();
}

// Which of the clip volume's six sides a point is beyond, with a margin for the GL's own rounding.
unsigned outside(const float* clip) {
    const float w = clip[3] + std::fabs(clip[3]) * 1e-4f + 1e-6f;
    unsigned sides = 0;
    for (int k = 0; k < 3; ++k) {
        if (clip[k] < -w) sides |= 1u << (2 * k);
        if (clip[k] > w) sides |= 2u << (2 * k);
    }
    return sides;
}

// The triangles not wholly beyond one side of the clip volume, in their order; false where that
// is all of them. One beyond a side makes no fragment: leaving it out changes no pixel, and
// SwiftShader is spared shading its vertices and clipping it.
bool inView(const KeptPrimitive& kept, std::vector<uint32_t>* visible) {
    const Mat4 clip = multiply(currentMatrix(1), currentMatrix(0));
    const float* m = clip.m;
    const size_t count = kept.positions.size() / 3;
    std::vector<unsigned char> sides(count);
    for (size_t i = 0; i < count; ++i) {
        const float* p = &kept.positions[i * 3];
        float c[4];
        for (int r = 0; r < 4; ++r) c[r] = m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2] + m[12 + r];
        sides[i] = static_cast<unsigned char>(outside(c));
    }
    visible->clear();
    const std::vector<uint32_t>& t = kept.indices;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        if ((sides[t[i]] & sides[t[i + 1]] & sides[t[i + 2]]) == 0) {
            visible->insert(visible->end(), t.begin() + static_cast<std::ptrdiff_t>(i),
                            t.begin() + static_cast<std::ptrdiff_t>(i) + 3);
        }
    }
    return visible->size() < t.size();
}

}  // namespace

bool drawKeptPrimitive(GLenum mode, const std::vector<GivenVertex>& given) {
    GlLayer& l = glLayer();
    if (given.size() < KEPT_MIN_VERTICES || l.renderMode != GL_RENDER || l.gpu.programs[0].id == 0 ||
        !filled(mode)) {
        return false;
    }
    const uint64_t hash = hashOf(mode, given);
    auto found = l.kept.find(hash);
    if (found == l.kept.end()) {
        l.kept.emplace(hash, candidate(mode, given, l.frame));
        return false;
    }
    KeptPrimitive& kept = found->second;
    if (!sameAs(kept, mode, given)) {
        releaseKeptBuffers(&kept);
        kept = candidate(mode, given, l.frame);
        return false;
    }
    if (kept.vertexBuffer == 0) {
        // Given twice in one frame is not yet given again the next.
        if (kept.lastFrame == l.frame) return false;
        makeBuffers(&kept);
    }
    kept.lastFrame = l.frame;
    drawKeptBuffers(kept, inView(kept, &l.visibleIndices) ? &l.visibleIndices : nullptr);
    return true;
}

void keptFrameEnds() {
    GlLayer& l = glLayer();
    ++l.frame;
    for (auto it = l.kept.begin(); it != l.kept.end();) {
        if (it->second.lastFrame + 1 < l.frame) {
            releaseKeptBuffers(&it->second);
            it = l.kept.erase(it);
        } else {
            ++it;
        }
    }
}
