// Web: the GLU calls the demo makes: the perspective and the quadrics' spheres and cylinders,
// with GLU's own vertex order, normals and texture coordinates. A quadric's strips go through
// immediate mode as the triangles GL makes of them, all in one primitive, so that a quadric drawn
// the same each frame is one kept primitive of the layer, made once.
//   DEPENDENCIES: none beyond the layer.
//   LIMITATIONS: quadrics fill only (GLU_FILL); no tessellator, no gluLookAt.
#include <cmath>
#include <vector>

#include "platform/web/gl11_layer.h"

// Builds a projection matrix directly, and spheres and cylinders through a settings object that
// the caller creates, adjusts and deletes. Each shape call reads those settings, precomputes sines
// and cosines, and collects one strip per stack in a local Strips object. A single draw at the end
// then sends everything, so settings must be made before the shape call. Arguments a shape cannot
// be built from make the call return with nothing drawn.
struct GLUquadric {
    GLenum normals = GLU_SMOOTH;
    GLenum orientation = GLU_OUTSIDE;
    bool textured = false;
};

namespace {

// Held as floats in the order send passes them on: the attributes first, the position last.
struct StripVertex {
    float normal[3];
    float texCoord[2];
    float position[3];
};

// The strips' vertices, each strip's in GLU's order, as one primitive of their triangles; the
// current normal and texture coordinates are then the last vertex's, as after the strips.
class Strips {
public:
    // The flags are copied here, so a Strips keeps the settings its quadric had at construction.
    // Any normals setting but GLU_NONE sends one normal per vertex.
    explicit Strips(const GLUquadric* q) : smooth(q->normals != GLU_NONE), textured(q->textured) {}

    // Call this before the first add of each strip, since draw visits only vertices at or after a
    // recorded start. With 2 slices and 2 stacks each strip has 6 vertices, so starts becomes 0,
    // 6.
    void begin() { starts.push_back(vertices.size()); }
    void add(float nx, float ny, float nz, float s, float t, float x, float y, float z) {
        vertices.push_back(StripVertex{{nx, ny, nz}, {s, t}, {x, y, z}});
    }

    void draw() const {
        // Without this, back() below would read from an empty vector.
        if (vertices.empty()) return;
        glBegin(GL_TRIANGLES);
        for (size_t k = 0; k < starts.size(); ++k) {
            const size_t first = starts[k];
            // A strip ends where the next one starts, and the last ends with the vertices. The
            // triangle indices count from the strip's own start, hence the added first.
            const size_t end = k + 1 < starts.size() ? starts[k + 1] : vertices.size();
            forEachTriangle(GL_QUAD_STRIP, end - first, [&](size_t a, size_t b, size_t c) {
                send(vertices[first + a]);
                send(vertices[first + b]);
                send(vertices[first + c]);
            });
        }
        glEnd();
        const StripVertex& last = vertices.back();
        if (smooth) glNormal3f(last.normal[0], last.normal[1], last.normal[2]);
        if (textured) glTexCoord2f(last.texCoord[0], last.texCoord[1]);
    }

private:
    // glVertex3f takes the normal and texture coordinates current at that moment, so it has to
    // come last.
    void send(const StripVertex& v) const {
        if (smooth) glNormal3f(v.normal[0], v.normal[1], v.normal[2]);
        if (textured) glTexCoord2f(v.texCoord[0], v.texCoord[1]);
        glVertex3f(v.position[0], v.position[1], v.position[2]);
    }

    bool smooth, textured;
    std::vector<size_t> starts;
    std::vector<StripVertex> vertices;
};

}  // namespace

extern "C" {

void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar) {
    // fovy is the full vertical angle in degrees, so 90 gives a half angle of 45 and a cotangent
    // of 1.
    double radians = fovy / 2.0 * M_PI / 180.0;
    double deltaZ = zFar - zNear;
    double sine = std::sin(radians);
    // Each of these would be a division by zero; returning leaves the current matrix as it was.
    if (deltaZ == 0.0 || sine == 0.0 || aspect == 0.0) return;
    double cotangent = std::cos(radians) / sine;
    GLdouble m[16] = {};
    m[0] = cotangent / aspect;
    m[5] = cotangent;
    // Elements are column by column. With zNear 1 and zFar 3, m[10] is -2 and m[14] is -3: z = -1
    // gives -1 / 1 = -1 and z = -3 gives 3 / 3 = 1, the two ends of the depth range.
    m[10] = -(zFar + zNear) / deltaZ;
    m[11] = -1.0;
    m[14] = -2.0 * zNear * zFar / deltaZ;
    glMultMatrixd(m);
}

GLUquadric* gluNewQuadric() { return new GLUquadric; }
void gluDeleteQuadric(GLUquadric* q) { delete q; }
void gluQuadricNormals(GLUquadric* q, GLenum normals) { q->normals = normals; }
void gluQuadricOrientation(GLUquadric* q, GLenum orientation) { q->orientation = orientation; }
void gluQuadricTexture(GLUquadric* q, GLboolean textured) { q->textured = textured == GL_TRUE; }
// The style is not stored, so another one is reported and the shapes still come out filled.
void gluQuadricDrawStyle(GLUquadric*, GLenum style) {
    if (style != GLU_FILL) unsupportedCall("quadric draw styles other than GLU_FILL");
}

void gluSphere(GLUquadric* q, GLdouble radius, GLint slices, GLint stacks) {
    if (slices < 2 || stacks < 1 || radius < 0.0) return;
    const bool outside = q->orientation == GLU_OUTSIDE;
    std::vector<float> sinA(slices + 1), cosA(slices + 1), sinB(stacks + 1), cosB(stacks + 1);
    std::vector<float> sinN(stacks + 1), cosN(stacks + 1);
    for (int i = 0; i < slices; ++i) {
        double angle = 2.0 * M_PI * i / slices;
        sinA[i] = static_cast<float>(std::sin(angle));
        cosA[i] = static_cast<float>(std::cos(angle));
    }
    // Copied rather than computed, because the sine of a rounded full turn is not exactly 0 and
    // the seam would not close exactly.
    sinA[slices] = sinA[0];
    cosA[slices] = cosA[0];
    for (int j = 0; j <= stacks; ++j) {
        double angle = M_PI * j / stacks;
        // The normals' factors leave out the radius, so they keep unit length at any size.
        sinN[j] = static_cast<float>(outside ? std::sin(angle) : -std::sin(angle));
        cosN[j] = static_cast<float>(outside ? std::cos(angle) : -std::cos(angle));
        sinB[j] = static_cast<float>(radius * std::sin(angle));
        cosB[j] = static_cast<float>(radius * std::cos(angle));
    }
    // Both poles get a radius of exactly 0, so a ring there falls on one point; the computed sine
    // of pi is slightly off 0.
    sinB[0] = 0.0f;
    sinB[stacks] = 0.0f;
    Strips strips(q);
    for (int j = 0; j < stacks; ++j) {
        float zLow = cosB[j], zHigh = cosB[j + 1];
        float rLow = sinB[j], rHigh = sinB[j + 1];
        // Stacks run from z = +radius down, and t falls from 1 to 0 with them: of 4 stacks, j = 1
        // spans 0.75 to 0.5. The casts keep the division from being an integer one.
        float tHigh = 1.0f - static_cast<float>(j + 1) / stacks, tLow = 1.0f - static_cast<float>(j) / stacks;
        strips.begin();
        // One more column than slices: the last repeats the first one's position but has s = 0
        // instead of 1.
        for (int i = 0; i <= slices; ++i) {
            float s = 1.0f - static_cast<float>(i) / slices;
            float nHigh[3] = {sinA[i] * sinN[j + 1], cosA[i] * sinN[j + 1], cosN[j + 1]};
            float nLow[3] = {sinA[i] * sinN[j], cosA[i] * sinN[j], cosN[j]};
            if (outside) {
                strips.add(nHigh[0], nHigh[1], nHigh[2], s, tHigh, rHigh * sinA[i], rHigh * cosA[i], zHigh);
                strips.add(nLow[0], nLow[1], nLow[2], s, tLow, rLow * sinA[i], rLow * cosA[i], zLow);
            } else {
                // The low ring's position goes first here, which reverses the winding of the
                // triangles.
                strips.add(nHigh[0], nHigh[1], nHigh[2], s, tLow, rLow * sinA[i], rLow * cosA[i], zLow);
                strips.add(nLow[0], nLow[1], nLow[2], s, tHigh, rHigh * sinA[i], rHigh * cosA[i], zHigh);
            }
        }
    }
    strips.draw();
}

void gluCylinder(GLUquadric* q, GLdouble baseRadius, GLdouble topRadius, GLdouble height,
                 GLint slices, GLint stacks) {
    if (slices < 2 || stacks < 1 || baseRadius < 0.0 || topRadius < 0.0 || height < 0.0) return;
    const bool outside = q->orientation == GLU_OUTSIDE;
    double deltaRadius = baseRadius - topRadius;
    double length = std::sqrt(deltaRadius * deltaRadius + height * height);
    // Equal radii with no height leave no slope to divide by.
    if (length == 0.0) return;
    // The normal tilts with the slope of the side: radii 3 and 0 with height 4 give length 5, a z
    // part of 0.6 and an xy part of 0.8, together of unit length.
    float zNormal = static_cast<float>(deltaRadius / length);
    double xyRatio = height / length;
    std::vector<float> sinA(slices + 1), cosA(slices + 1), sinN(slices + 1), cosN(slices + 1);
    for (int i = 0; i < slices; ++i) {
        double angle = 2.0 * M_PI * i / slices;
        sinN[i] = static_cast<float>((outside ? xyRatio : -xyRatio) * std::sin(angle));
        cosN[i] = static_cast<float>((outside ? xyRatio : -xyRatio) * std::cos(angle));
        sinA[i] = static_cast<float>(std::sin(angle));
        cosA[i] = static_cast<float>(std::cos(angle));
    }
    sinA[slices] = sinA[0];
    cosA[slices] = cosA[0];
    sinN[slices] = sinN[0];
    cosN[slices] = cosN[0];
    Strips strips(q);
    for (int j = 0; j < stacks; ++j) {
        float zLow = static_cast<float>(j * height / stacks);
        float zHigh = static_cast<float>((j + 1) * height / stacks);
        // The radius goes linearly from base to top: from 3 to 1 in 2 stacks, the middle ring gets
        // 3 - 2 * 0.5 = 2.
        float rLow = static_cast<float>(baseRadius - deltaRadius * (static_cast<float>(j) / stacks));
        float rHigh = static_cast<float>(baseRadius - deltaRadius * (static_cast<float>(j + 1) / stacks));
        float tLow = static_cast<float>(j) / stacks, tHigh = static_cast<float>(j + 1) / stacks;
        strips.begin();
        for (int i = 0; i <= slices; ++i) {
            float s = 1.0f - static_cast<float>(i) / slices;
            if (outside) {
                // Low comes before high, the reverse of the sphere's outside order, because these
                // stacks climb in z while the sphere's descend.
                strips.add(sinN[i], cosN[i], zNormal, s, tLow, rLow * sinA[i], rLow * cosA[i], zLow);
                strips.add(sinN[i], cosN[i], zNormal, s, tHigh, rHigh * sinA[i], rHigh * cosA[i], zHigh);
            } else {
                strips.add(sinN[i], cosN[i], zNormal, s, tHigh, rHigh * sinA[i], rHigh * cosA[i], zHigh);
                strips.add(sinN[i], cosN[i], zNormal, s, tLow, rLow * sinA[i], rLow * cosA[i], zLow);
            }
        }
    }
    strips.draw();
}

}  // extern "C"
