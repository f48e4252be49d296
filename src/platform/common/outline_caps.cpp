// Common (Linux): a glyph's flat caps, its contours filled by the GLU tessellator as triangles.
//   DEPENDENCIES: GLU's tessellator.
//   LIMITATIONS: none known beyond the tessellator's own.
#include "platform/common/outline_caps.h"

#include <deque>

#include "platform/gl.h"

#ifndef CALLBACK
#define CALLBACK
#endif

namespace {

struct AddedPoint {
    GLdouble v[3];
};

struct CapRecorder {
    std::vector<OutlinePoint>* triangles;
    std::deque<AddedPoint> added;  // points made where contours cross; stable addresses
    bool failed = false;
};

void CALLBACK onBegin(GLenum, void*) {}

// With an edge-flag callback set, the tessellator hands out separate triangles only.
void CALLBACK onEdgeFlag(GLboolean, void*) {}

// The vertex is the pointer given to gluTessVertex or made by onCombine; both lead to three
// doubles, of which z is dropped.
void CALLBACK onVertex(void* vertex, void* data) {
    const GLdouble* v = static_cast<const GLdouble*>(vertex);
    static_cast<CapRecorder*>(data)->triangles->push_back({v[0], v[1]});
}

void CALLBACK onCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* data) {
    CapRecorder* r = static_cast<CapRecorder*>(data);
    r->added.emplace_back();
    GLdouble* v = r->added.back().v;
    v[0] = coords[0];
    v[1] = coords[1];
    v[2] = coords[2];
    *out = v;
}

// An error can come after some triangles were recorded, so it is only noted here and the result is
// thrown away at the end.
void CALLBACK onError(GLenum, void* data) { static_cast<CapRecorder*>(data)->failed = true; }

template <typename F>
_GLUfuncptr callback(F f) {
    return reinterpret_cast<_GLUfuncptr>(f);
}

}  // namespace

int tessellateCaps(const std::vector<OutlineContour>& contours, std::vector<OutlinePoint>* triangles) {
    triangles->clear();
    if (contours.empty()) return 0;
    GLUtesselator* tess = gluNewTess();
    if (!tess) return -1;
    CapRecorder recorder;
    recorder.triangles = triangles;
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, callback(onBegin));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, callback(onEdgeFlag));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, callback(onVertex));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, callback(onCombine));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, callback(onError));
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    gluTessNormal(tess, 0.0, 0.0, 1.0);

    // The tessellator keeps pointers to the coordinates until the polygon ends.
    std::vector<GLdouble> coords;
    size_t total = 0;
    for (const OutlineContour& c : contours) total += c.size();
    // Reserving the full size keeps push_back from reallocating, which would leave the tessellator
    // with dangling pointers. Two contours of 4 points need 24 doubles.
    coords.reserve(total * 3);
    gluTessBeginPolygon(tess, &recorder);
    for (const OutlineContour& c : contours) {
        gluTessBeginContour(tess);
        for (const OutlinePoint& p : c) {
            coords.push_back(p.x);
            coords.push_back(p.y);
            coords.push_back(0.0);
            GLdouble* v = &coords[coords.size() - 3];
            // Passed twice: once as the position, once as the data handed back to onVertex.
            gluTessVertex(tess, v, v);
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
    if (recorder.failed || triangles->size() % 3 != 0) {
        triangles->clear();
        return -1;
    }
    return 0;
}
