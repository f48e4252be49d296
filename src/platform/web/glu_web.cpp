// Web: the GLU calls the demo makes: the perspective and the quadrics' spheres and cylinders,
// drawn through immediate mode with GLU's own vertex order, normals and texture coordinates.
//   DEPENDENCIES: none beyond the layer.
//   LIMITATIONS: quadrics fill only (GLU_FILL); no tessellator, no gluLookAt.
#include <cmath>

#include "platform/web/gl11_layer.h"

// Builds the perspective matrix and draws spheres and cylinders as quad strips through glBegin,
// glNormal3f, glTexCoord2f, glVertex3f and glEnd. A quadric holds no geometry, just the options
// that the setters store and the drawing calls read, so they must be set before drawing. Both
// shapes first tabulate sines and cosines around the axis, then emit one strip per stack along z.
// The perspective is multiplied onto the current matrix through glMultMatrixd.
struct GLUquadric {
    GLenum normals = GLU_SMOOTH;
    GLenum orientation = GLU_OUTSIDE;
    bool textured = false;
};

extern "C" {

void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar) {
    double radians = fovy / 2.0 * M_PI / 180.0;
    double deltaZ = zFar - zNear;
    double sine = std::sin(radians);
    // A view with no depth, no opening angle or no width would divide by zero, so the current
    // matrix is left as it was.
    if (deltaZ == 0.0 || sine == 0.0 || aspect == 0.0) return;
    double cotangent = std::cos(radians) / sine;
    GLdouble m[16] = {};
    m[0] = cotangent / aspect;
    m[5] = cotangent;
    m[10] = -(zFar + zNear) / deltaZ;
    // Puts -z into w, which makes the later division shrink distant things. With zNear 1 and zFar
    // 3, m[10] is -2 and m[14] is -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
    m[11] = -1.0;
    m[14] = -2.0 * zNear * zFar / deltaZ;
    glMultMatrixd(m);
}

// The caller owns the quadric and must hand it to gluDeleteQuadric.
GLUquadric* gluNewQuadric() { return new GLUquadric; }
void gluDeleteQuadric(GLUquadric* q) { delete q; }
void gluQuadricNormals(GLUquadric* q, GLenum normals) { q->normals = normals; }
void gluQuadricOrientation(GLUquadric* q, GLenum orientation) { q->orientation = orientation; }
void gluQuadricTexture(GLUquadric* q, GLboolean textured) { q->textured = textured == GL_TRUE; }
void gluQuadricDrawStyle(GLUquadric*, GLenum style) {
    if (style != GLU_FILL) unsupportedCall("quadric draw styles other than GLU_FILL");
}

void gluSphere(GLUquadric* q, GLdouble radius, GLint slices, GLint stacks) {
    if (slices < 2 || stacks < 1 || radius < 0.0) return;
    const bool outside = q->orientation == GLU_OUTSIDE;
    // GLU_FLAT is treated like GLU_SMOOTH here: anything but GLU_NONE gets a normal per vertex.
    const bool smooth = q->normals != GLU_NONE;
    std::vector<float> sinA(slices + 1), cosA(slices + 1), sinB(stacks + 1), cosB(stacks + 1);
    std::vector<float> sinN(stacks + 1), cosN(stacks + 1);
    for (int i = 0; i < slices; ++i) {
        double angle = 2.0 * M_PI * i / slices;
        sinA[i] = static_cast<float>(std::sin(angle));
        cosA[i] = static_cast<float>(std::cos(angle));
    }
    // The closing column copies the first instead of computing the sine of a full turn, whose
    // rounding could leave a crack at the seam.
    sinA[slices] = sinA[0];
    cosA[slices] = cosA[0];
    for (int j = 0; j <= stacks; ++j) {
        double angle = M_PI * j / stacks;
        // For an inside view the normals are negated to point at the centre; the positions below
        // don't change.
        sinN[j] = static_cast<float>(outside ? std::sin(angle) : -std::sin(angle));
        cosN[j] = static_cast<float>(outside ? std::cos(angle) : -std::cos(angle));
        sinB[j] = static_cast<float>(radius * std::sin(angle));
        cosB[j] = static_cast<float>(radius * std::cos(angle));
    }
    // The computed sine of pi isn't exactly zero, so both poles are set to a radius of zero to
    // close the sphere to a point.
    sinB[0] = 0.0f;
    sinB[stacks] = 0.0f;
    for (int j = 0; j < stacks; ++j) {
        // Low and high refer to the ring index, not to height: ring 0 is the pole at +radius. With
        // radius 1 and 2 stacks, the first strip runs from z = 1 down to z = 0.
        float zLow = cosB[j], zHigh = cosB[j + 1];
        float rLow = sinB[j], rHigh = sinB[j + 1];
        glBegin(GL_QUAD_STRIP);
        // Runs one past the last slice to close the ring: 8 slices give 9 pairs of vertices and 8
        // quads.
        for (int i = 0; i <= slices; ++i) {
            float s = 1.0f - static_cast<float>(i) / slices;
            if (smooth) glNormal3f(sinA[i] * sinN[j + 1], cosA[i] * sinN[j + 1], cosN[j + 1]);
            // The two rings swap places in the pair for an inside view, which reverses the winding
            // so that culling keeps the inner faces.
            if (outside) {
                if (q->textured) glTexCoord2f(s, 1.0f - static_cast<float>(j + 1) / stacks);
                glVertex3f(rHigh * sinA[i], rHigh * cosA[i], zHigh);
            } else {
                if (q->textured) glTexCoord2f(s, 1.0f - static_cast<float>(j) / stacks);
                glVertex3f(rLow * sinA[i], rLow * cosA[i], zLow);
            }
            if (smooth) glNormal3f(sinA[i] * sinN[j], cosA[i] * sinN[j], cosN[j]);
            if (outside) {
                if (q->textured) glTexCoord2f(s, 1.0f - static_cast<float>(j) / stacks);
                glVertex3f(rLow * sinA[i], rLow * cosA[i], zLow);
            } else {
                if (q->textured) glTexCoord2f(s, 1.0f - static_cast<float>(j + 1) / stacks);
                glVertex3f(rHigh * sinA[i], rHigh * cosA[i], zHigh);
            }
        }
        glEnd();
    }
}

void gluCylinder(GLUquadric* q, GLdouble baseRadius, GLdouble topRadius, GLdouble height,
                 GLint slices, GLint stacks) {
    if (slices < 2 || stacks < 1 || baseRadius < 0.0 || topRadius < 0.0 || height < 0.0) return;
    const bool outside = q->orientation == GLU_OUTSIDE;
    const bool smooth = q->normals != GLU_NONE;
    double deltaRadius = baseRadius - topRadius;
    double length = std::sqrt(deltaRadius * deltaRadius + height * height);
    // Equal radii with no height leave no surface, and the divisions below would be by zero.
    if (length == 0.0) return;
    // The normal leans along z with the slope of the side. For a base of 3, a top of 0 and a
    // height of 4, the length is 5, so zNormal is 0.6 and xyRatio is 0.8, a unit vector together.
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
    for (int j = 0; j < stacks; ++j) {
        float zLow = static_cast<float>(j * height / stacks);
        // Uses the same formula as zLow with the next index, so neighbouring strips share exactly
        // the same ring.
        float zHigh = static_cast<float>((j + 1) * height / stacks);
        // The radius goes linearly from base to top: 3 to 0 in 2 stacks gives rings of 3, 1.5 and
        // 0.
        float rLow = static_cast<float>(baseRadius - deltaRadius * (static_cast<float>(j) / stacks));
        float rHigh = static_cast<float>(baseRadius - deltaRadius * (static_cast<float>(j + 1) / stacks));
        float tLow = static_cast<float>(j) / stacks, tHigh = static_cast<float>(j + 1) / stacks;
        glBegin(GL_QUAD_STRIP);
        for (int i = 0; i <= slices; ++i) {
            float s = 1.0f - static_cast<float>(i) / slices;
            if (smooth) glNormal3f(sinN[i], cosN[i], zNormal);
            // Here z rises with the ring index, while in gluSphere it falls. The low ring
            // therefore comes first for an outside view, which gives the same winding as the
            // sphere's.
            if (outside) {
                if (q->textured) glTexCoord2f(s, tLow);
                glVertex3f(rLow * sinA[i], rLow * cosA[i], zLow);
                if (q->textured) glTexCoord2f(s, tHigh);
                glVertex3f(rHigh * sinA[i], rHigh * cosA[i], zHigh);
            } else {
                if (q->textured) glTexCoord2f(s, tHigh);
                glVertex3f(rHigh * sinA[i], rHigh * cosA[i], zHigh);
                if (q->textured) glTexCoord2f(s, tLow);
                glVertex3f(rLow * sinA[i], rLow * cosA[i], zLow);
            }
        }
        // The strips cover the side alone; the two ends stay open.
        glEnd();
    }
}

}  // extern "C"
