#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "ebody/ebody.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/random.h"

namespace {

int linksFailed(const char* message, const char* caption) {
    platformMessageBox(message, caption, MB_OK);
    return -1;
}

// The same key for (p, q) and (q, p): an edge is linked once, whichever way a face walks it.
using EdgeKey = std::pair<uintptr_t, uintptr_t>;

EdgeKey edgeKey(const EBodyVertex* p, const EBodyVertex* q) {
    uintptr_t a = reinterpret_cast<uintptr_t>(p);
    uintptr_t b = reinterpret_cast<uintptr_t>(q);
    return a < b ? EdgeKey(a, b) : EdgeKey(b, a);
}

// The unordered pairs seen so far, in one flat table probed in line: a node-based set costs an
// allocation per edge, and a mesh has tens of thousands of them.
struct EdgeSet {
    explicit EdgeSet(size_t room) {
        size_t size = 16;
        while (size < 2 * room) size *= 2;
        slots.assign(size, EdgeKey(0, 0));
    }
    // False when the pair was there already. Neither end is ever null, so (0, 0) marks a free slot.
    bool insert(const EdgeKey& key) {
        uint64_t hash = (static_cast<uint64_t>(key.first) * 0x9E3779B97F4A7C15ull) ^
                        (static_cast<uint64_t>(key.second) * 0xC2B2AE3D27D4EB4Full);
        size_t mask = slots.size() - 1;
        for (size_t i = static_cast<size_t>(hash >> 17) & mask;; i = (i + 1) & mask) {
            if (slots[i] == key) return false;
            if (slots[i].first == 0) {
                slots[i] = key;
                return true;
            }
        }
    }
    std::vector<EdgeKey> slots;
};

}  // namespace

int EBody::buildLinks(double edgeStiffness, double edgeDamping, double centreStiffness,
                      double centreDamping) {
    platformSrand(static_cast<unsigned int>(platformCalendarTime()));
    if (bodyVertexCount == 0 || bodyFaceCount == 0) {
        return linksFailed("No se han definido los vértices o las caras", "Error, eres un lechón");
    }

    // The limit is tested before each face, and a face may add all its edges after the test.
    int32_t widestFace = 0;
    size_t corners = 0;  // no more edges than that can be met
    for (int32_t j = 0; j < bodyFaceCount; j++) {
        if (bodyFaces[j]->elasticCount > widestFace) widestFace = bodyFaces[j]->elasticCount;
        corners += static_cast<size_t>(bodyFaces[j]->elasticCount);
    }
    const int32_t limit = 20 * bodyVertexCount;
    const int32_t room = limit + widestFace;
    EBodyVertex** firsts = new (std::nothrow) EBodyVertex*[room];
    EBodyVertex** seconds = new (std::nothrow) EBodyVertex*[room];
    if (!firsts || !seconds) {
        delete[] firsts;
        delete[] seconds;
        return linksFailed("Error al pedir la memoria para una mierda de matriz para crear los links",
                           "PINDOWS ES UNA MIERDA");
    }

    // Edges keep the order in which they were first met; a set of the unordered pairs seen so far
    // finds the duplicates without comparing each candidate with every edge before it.
    EdgeSet seen(corners);
    int32_t edges = 0;
    for (int32_t j = 0; j < bodyFaceCount; j++) {
        if (edges >= limit) {
            delete[] firsts;
            delete[] seconds;
            return linksFailed("Error que te cagas. He sobrepasado el máximo en los links",
                               "PINDOWS ES UNA MIERDA");
        }
        const EBodyFace* face = bodyFaces[j];
        int32_t n = face->elasticCount;
        for (int32_t k = 0; k < n; k++) {
            // (c0, c1), (c1, c2), ..., and last the closing edge (c0, c(n-1)).
            EBodyVertex* p = k < n - 1 ? face->elastic[k] : face->elastic[0];
            EBodyVertex* q = k < n - 1 ? face->elastic[k + 1] : face->elastic[n - 1];
            if (!p || !q) continue;
            if (!seen.insert(edgeKey(p, q))) continue;
            firsts[edges] = p;
            seconds[edges] = q;
            edges++;
        }
    }

    delete[] links;
    links = new (std::nothrow) EBodyLink[edges + bodyVertexCount];
    if (!links) {
        edgeLinkCount = 0;
        linkCount = 0;
        delete[] firsts;
        delete[] seconds;
        return linksFailed("Error al pedir la memoria para los muelles-amortiguadores del cuerpo elástico",
                           "PINDOWS ES UNA MIERDA");
    }
    edgeLinkCount = edges;
    linkCount = edges + bodyVertexCount;

    for (int32_t m = 0; m < edges; m++) {
        EBodyLink& link = links[m];
        link.a = firsts[m];
        link.b = seconds[m];
        link.restLength = (link.b->position - link.a->position).length();
        link.stiffness = edgeStiffness;
        link.damping = edgeDamping;
    }
    for (int32_t i = 0; i < bodyVertexCount; i++) {
        EBodyLink& link = links[edges + i];
        EBodyVertex& vertex = bodyVertices[i];
        link.a = &vertex;
        link.b = &centre;
        link.restLength = (vertex.position - centre.position).length();
        double x = vertex.position.x;
        link.stiffness = centreStiffness * (0.3 * (x < 0 ? -x : x) + 1.0);
        link.damping = centreDamping;
    }
    delete[] firsts;
    delete[] seconds;
    computeVertexNormals();
    return 0;
}
