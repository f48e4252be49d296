// Web: immediate mode over WebGL. A primitive's vertices are carried to eye space at its end, so
// that everything between two changes that count goes to WebGL in one draw (gl11_gpu.cpp draws
// it); a primitive given the same frame after frame is drawn from buffers instead (gl11_kept.cpp).
//   DEPENDENCIES: none beyond the layer.
//   LIMITATIONS: wide and smooth lines are drawn as rectangles, as Mesa does, unlit and with no
//   ramp of coverage at their ends; points
//   are one pixel; selection mode draws nothing and records no hits.
#include <cmath>

#include "platform/web/gl11_layer.h"

namespace {

// The matrices cannot change between glBegin and glEnd: the vertices go to eye space at glEnd.
LayerVertex inEyeSpace(const GivenVertex& given) {
    const LayerState& s = layer();
    LayerVertex v;
    const float* m = currentMatrix(0).m;
    const float* p = given.position;
    for (int r = 0; r < 4; ++r) v.position[r] = m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2] + m[12 + r];
    const float* n = eyeNormalMatrix();
    const float* g = given.normal;
    for (int r = 0; r < 3; ++r) v.normal[r] = n[r] * g[0] + n[3 + r] * g[1] + n[6 + r] * g[2];
    if (s.normalize) {
        float length = std::sqrt(v.normal[0] * v.normal[0] + v.normal[1] * v.normal[1] +
                                 v.normal[2] * v.normal[2]);
        if (length > 0.0f) {
            for (float& c : v.normal) c /= length;
        }
    }
    for (int k = 0; k < 4; ++k) v.colour[k] = given.colour[k];
    v.texCoord[0] = given.texCoord[0];
    v.texCoord[1] = given.texCoord[1];
    return v;
}

void addToBatch(GLenum mode, bool projected, const LayerVertex* vertices, size_t count) {
    GlLayer& l = glLayer();
    if (!l.batch.empty() &&
        (mode != l.batchMode || projected != l.batchProjected || l.batch.size() + count > LAYER_BATCH_LIMIT)) {
        flushBatch();
    }
    l.batchMode = mode;
    l.batchProjected = projected;
    l.batch.insert(l.batch.end(), vertices, vertices + count);
}

void addTriangle(const LayerVertex& a, const LayerVertex& b, const LayerVertex& c) {
    LayerVertex three[3] = {a, b, c};
    addToBatch(GL_TRIANGLES, false, three, 3);
}

// Lines as Mesa draws them, in window pixels: a wide line is a rectangle widened across its major
// direction, with a small bias; a smooth line (any width) a rectangle across its own direction,
// half a pixel longer at each end and a pixel wider, whose outer pixel fades out (its coverage,
// which counts only with blending).
void addRectangleLine(const LayerVertex& a, const LayerVertex& b, float width, bool smooth) {
    const Mat4& p = currentMatrix(1);
    // Clip coordinates are worked out here rather than in the shader because the widening is in
    // pixels, known only after projection. The matrix is column-major, so row r is read at r, 4 +
    // r, 8 + r and 12 + r.
    auto clip = [&p](const LayerVertex& v, float* out) {
        for (int r = 0; r < 4; ++r) {
            out[r] = p.m[r] * v.position[0] + p.m[4 + r] * v.position[1] +
                     p.m[8 + r] * v.position[2] + p.m[12 + r] * v.position[3];
        }
    };
    float ca[4], cb[4];
    clip(a, ca);
    clip(b, cb);
    if (ca[3] <= 0.0f || cb[3] <= 0.0f) return;  // behind the eye: no clipping here
    const int* view = layer().viewport;
    // Normalised coordinates span 2 across the viewport, hence the half: a difference of 0.5 in a
    // viewport 800 wide is 0.5 * 0.5 * 800 = 200 pixels.
    float dx = (cb[0] / cb[3] - ca[0] / ca[3]) * 0.5f * view[2];
    float dy = (cb[1] / cb[3] - ca[1] / ca[3]) * 0.5f * view[3];
    float length = std::sqrt(dx * dx + dy * dy);
    // With no length there is no direction to widen across, and the division for ux and uy below
    // would be by zero.
    if (length == 0.0f) return;
    // A corner: the end's vertex moved by (px, py) pixels, its alpha scaled by coverage.
    auto corner = [&view](const LayerVertex& v, const float* c, float px, float py, float coverage) {
        LayerVertex out = v;
        // The way back from pixels to clip space. The offset is multiplied by w because the GPU
        // divides by it later: 1 pixel at w = 4 in a viewport 800 wide is 2 / 800 * 4 = 0.01.
        // Keeping z and w leaves the corner at the depth of its end of the line.
        out.position[0] = c[0] + px * 2.0f / view[2] * c[3];
        out.position[1] = c[1] + py * 2.0f / view[3] * c[3];
        out.position[2] = c[2];
        out.position[3] = c[3];
        out.colour[3] *= coverage;
        return out;
    };
    auto quad = [](const LayerVertex& a0, const LayerVertex& a1, const LayerVertex& b1,
                   const LayerVertex& b0) {
        // Corners are given in order around the rectangle; the two triangles share the diagonal
        // from a0 to b1.
        LayerVertex six[6] = {a0, a1, b1, a0, b1, b0};
        addToBatch(GL_TRIANGLES, true, six, 6);
    };
    if (!smooth) {
        float ox = 0.0f, oy = 0.0f, shiftX = 0.0f, shiftY = 0.0f;
        // The widening is purely vertical or horizontal, so the ends are cut along an axis. For dx
        // = 30, dy = 10 and width 3 the corners lie 1.625 pixels above and 1.375 below the line.
        // An exact diagonal counts as horizontal.
        if (std::fabs(dx) >= std::fabs(dy)) {
            oy = 0.5f * width;
            shiftY = 0.125f;  // Mesa counts y downwards: its -bias is up here
        } else {
            ox = 0.5f * width;
            shiftX = 0.125f;
        }
        quad(corner(a, ca, ox + shiftX, oy + shiftY, 1.0f), corner(a, ca, -ox + shiftX, -oy + shiftY, 1.0f),
             corner(b, cb, -ox + shiftX, -oy + shiftY, 1.0f), corner(b, cb, ox + shiftX, oy + shiftY, 1.0f));
        return;
    }
    const float ux = dx / length, uy = dy / length;  // along the line
    const float nx = -uy, ny = ux;                    // across it
    // Distances from the centre line where full coverage ends and where it reaches zero, always
    // one pixel apart: 1 and 2 for width 3, 0 and 1 for width 1.
    const float inner = 0.5f * width - 0.5f;
    const float outer = 0.5f * width + 0.5f;
    // A corner in the line's own axes: end is -1 at a and 1 at b, pushing half a pixel outwards;
    // side is the signed distance across in pixels.
    auto at = [&](const LayerVertex& v, const float* c, float end, float side, float coverage) {
        return corner(v, c, end * 0.5f * ux + side * nx, end * 0.5f * uy + side * ny, coverage);
    };
    // The solid core. At width 1 inner is 0 and there is none: the two fading strips below meet on
    // the centre line.
    if (inner > 0.0f) {
        quad(at(a, ca, -1, inner, 1), at(a, ca, -1, -inner, 1), at(b, cb, 1, -inner, 1), at(b, cb, 1, inner, 1));
    }
    // One strip on each side, from coverage 0 at the outer edge to 1 at the inner; interpolating
    // the vertex alpha makes the ramp between.
    quad(at(a, ca, -1, outer, 0), at(a, ca, -1, inner, 1), at(b, cb, 1, inner, 1), at(b, cb, 1, outer, 0));
    quad(at(a, ca, -1, -inner, 1), at(a, ca, -1, -outer, 0), at(b, cb, 1, -outer, 0), at(b, cb, 1, -inner, 1));
}

// Thin plain lines, up to and including width 1.5, stay GL_LINES in eye space and can be lit. The
// others become pre-projected triangles, so a switch between the two kinds flushes the batch.
// Width and smoothness are read here, when the primitive is submitted, not at the draw.
void addLine(const LayerVertex& a, const LayerVertex& b) {
    float width = layer().lineWidth;
    bool smooth = layer().lineSmooth;
    if (smooth || width > 1.5f) {
        addRectangleLine(a, b, width, smooth);
        return;
    }
    LayerVertex two[2] = {a, b};
    addToBatch(GL_LINES, false, two, 2);
}

}  // namespace

void submitPrimitive(GLenum mode, const std::vector<LayerVertex>& v) {
    if (glLayer().renderMode != GL_RENDER) return;
    const size_t n = v.size();
    auto triangle = [&v](size_t a, size_t b, size_t c) { addTriangle(v[a], v[b], v[c]); };
    switch (mode) {
        case GL_POINTS: addToBatch(GL_POINTS, false, v.data(), n); return;
        case GL_LINES:
            for (size_t i = 0; i + 1 < n; i += 2) addLine(v[i], v[i + 1]);
            return;
        case GL_LINE_STRIP:
            for (size_t i = 0; i + 1 < n; ++i) addLine(v[i], v[i + 1]);
            return;
        case GL_LINE_LOOP:
            for (size_t i = 0; i + 1 < n; ++i) addLine(v[i], v[i + 1]);
            if (n > 2) addLine(v[n - 1], v[0]);
            return;
        default:
            if (!forEachTriangle(mode, n, triangle)) unsupportedCall("this glBegin mode");
            return;
    }
}

extern "C" {

void glBegin(GLenum mode) {
    if (recordingList()) {
        recordCall(ListCall::BEGIN, static_cast<float>(mode));
        return;
    }
    GlLayer& l = glLayer();
    l.inPrimitive = true;
    l.primitive = mode;
    l.primitiveVertices.clear();
}

void glEnd() {
    if (recordingList()) {
        recordCall(ListCall::END);
        return;
    }
    GlLayer& l = glLayer();
    if (!l.inPrimitive) return;
    l.inPrimitive = false;
    if (drawKeptPrimitive(l.primitive, l.primitiveVertices)) return;
    l.eyeVertices.clear();
    for (const GivenVertex& given : l.primitiveVertices) l.eyeVertices.push_back(inEyeSpace(given));
    submitPrimitive(l.primitive, l.eyeVertices);
}

void glVertex3f(GLfloat x, GLfloat y, GLfloat z) {
    if (recordingList()) {
        recordCall(ListCall::VERTEX, x, y, z);
        return;
    }
    GlLayer& l = glLayer();
    if (!l.inPrimitive) return;
    const LayerState& s = l.state;
    l.primitiveVertices.push_back(GivenVertex{{x, y, z},
                                              {s.normal[0], s.normal[1], s.normal[2]},
                                              {s.colour[0], s.colour[1], s.colour[2], s.colour[3]},
                                              {s.texCoord[0], s.texCoord[1]}});
}

// The variants convert their arguments and end in glVertex3f, so recording and the transform are
// handled in one place.
void glVertex2f(GLfloat x, GLfloat y) { glVertex3f(x, y, 0.0f); }
void glVertex2d(GLdouble x, GLdouble y) { glVertex3f(static_cast<float>(x), static_cast<float>(y), 0.0f); }
void glVertex2i(GLint x, GLint y) { glVertex3f(static_cast<float>(x), static_cast<float>(y), 0.0f); }
void glVertex3d(GLdouble x, GLdouble y, GLdouble z) {
    glVertex3f(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}
void glVertex3fv(const GLfloat* v) { glVertex3f(v[0], v[1], v[2]); }
void glVertex3dv(const GLdouble* v) { glVertex3d(v[0], v[1], v[2]); }

void glNormal3f(GLfloat x, GLfloat y, GLfloat z) {
    if (recordingList()) {
        recordCall(ListCall::NORMAL, x, y, z);
        return;
    }
    LayerState& s = layer();
    s.normal[0] = x;
    s.normal[1] = y;
    s.normal[2] = z;
}

void glNormal3d(GLdouble x, GLdouble y, GLdouble z) {
    glNormal3f(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}
void glNormal3fv(const GLfloat* v) { glNormal3f(v[0], v[1], v[2]); }
void glNormal3dv(const GLdouble* v) { glNormal3d(v[0], v[1], v[2]); }

void glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
    if (recordingList()) {
        recordCall(ListCall::COLOUR, r, g, b, a);
        return;
    }
    LayerState& s = layer();
    s.colour[0] = r;
    s.colour[1] = g;
    s.colour[2] = b;
    s.colour[3] = a;
}

// The forms with three components set alpha to 1, replacing whatever alpha was current.
void glColor3f(GLfloat r, GLfloat g, GLfloat b) { glColor4f(r, g, b, 1.0f); }
void glColor3d(GLdouble r, GLdouble g, GLdouble b) {
    glColor4f(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), 1.0f);
}
void glColor4d(GLdouble r, GLdouble g, GLdouble b, GLdouble a) {
    glColor4f(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a));
}
void glColor3fv(const GLfloat* v) { glColor4f(v[0], v[1], v[2], 1.0f); }
void glColor4fv(const GLfloat* v) { glColor4f(v[0], v[1], v[2], v[3]); }
// Bytes map 0 to 0.0 and 255 to exactly 1.0; 51 becomes 0.2.
void glColor3ub(GLubyte r, GLubyte g, GLubyte b) { glColor4f(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }
void glColor4ub(GLubyte r, GLubyte g, GLubyte b, GLubyte a) {
    glColor4f(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

void glTexCoord2f(GLfloat s, GLfloat t) {
    if (recordingList()) {
        recordCall(ListCall::TEXCOORD, s, t);
        return;
    }
    LayerState& st = layer();
    st.texCoord[0] = s;
    st.texCoord[1] = t;
}

void glTexCoord2d(GLdouble s, GLdouble t) { glTexCoord2f(static_cast<float>(s), static_cast<float>(t)); }

// The layer keeps two coordinates: r and q are the defaults (0 and 1) in everything it draws.
void glTexCoord4fv(const GLfloat* v) {
    if (v[2] != 0.0f || v[3] != 1.0f) unsupportedCall("texture coordinates r and q");
    glTexCoord2f(v[0], v[1]);
}

// The buffer is not kept: glRenderMode answers 0 hits, so a caller that goes through the hits has
// nothing to read from it.
void glSelectBuffer(GLsizei, GLuint*) {}

GLint glRenderMode(GLenum mode) {
    flushBatch();
    if (mode != GL_RENDER && mode != GL_SELECT) unsupportedCall("glRenderMode other than render and select");
    glLayer().renderMode = mode;
    return 0;
}

}  // extern "C"
