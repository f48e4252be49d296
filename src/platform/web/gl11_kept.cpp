// Web: kept primitives. Much of a scene is given again each frame exactly as before (the duel's
// corridor, the sky, a quadric): a filled primitive of many vertices that comes back the same in
// the next frame is made once into buffers of its own, each distinct vertex once, and drawn from
// them from then on, so that WebGL is not sent it again each frame. One that changes (a moving
// piece) stays in the batch; one not given in a frame is let go at its end.
//   DEPENDENCIES: none beyond the layer.
//   LIMITATIONS: triangles only (lines and points are drawn as the batch draws them).
#include <emscripten.h>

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
    webKeptMade();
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
        l.kept.emplace(hash, KeptPrimitive{mode, given, l.frame});
        return false;
    }
    KeptPrimitive& kept = found->second;
    if (!sameAs(kept, mode, given)) {
        releaseKeptBuffers(&kept);
        kept = KeptPrimitive{mode, given, l.frame};
        return false;
    }
    if (kept.vertexBuffer == 0) {
        // Given twice in one frame is not yet given again the next.
        if (kept.lastFrame == l.frame) return false;
        makeBuffers(&kept);
    }
    kept.lastFrame = l.frame;
    drawKeptBuffers(kept);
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
