// Common: GLU's quadrics behind the switch that holds drawing back (see platform/gl.h).
//   DEPENDENCIES: GLU (or the browser's GLU calls).
//   LIMITATIONS: the draw style is not followed: the demo keeps GLU's filled default.
#define MERIVANTH_GL_CALLS_THEMSELVES
#include "platform/gl.h"

#include <vector>

namespace {

// What the settings calls gave each quadric: GLU keeps them out of sight.
struct QuadricSettings {
    GLUquadric* quadric = nullptr;
    GLenum normals = GLU_SMOOTH;
    GLenum orientation = GLU_OUTSIDE;
    GLboolean texture = GL_FALSE;
};

// A shape and the current normal and texture coordinate its drawing leaves behind.
struct ShapeEnd {
    QuadricSettings settings;
    bool cylinder = false;
    GLdouble sizes[3] = {};  // radius; or base, top and height
    GLint slices = 0, stacks = 0;
    GLfloat normal[3] = {};
    GLfloat texCoord[4] = {};
};

std::vector<QuadricSettings> quadrics;
std::vector<ShapeEnd> shapeEnds;

QuadricSettings& settingsOf(GLUquadric* quadric) {
    for (QuadricSettings& settings : quadrics) {
        if (settings.quadric == quadric) return settings;
    }
    quadrics.push_back(QuadricSettings{});
    quadrics.back().quadric = quadric;
    return quadrics.back();
}

bool sameShape(const ShapeEnd& a, const ShapeEnd& b) {
    return a.settings.normals == b.settings.normals &&
           a.settings.orientation == b.settings.orientation &&
           a.settings.texture == b.settings.texture && a.cylinder == b.cylinder &&
           a.sizes[0] == b.sizes[0] && a.sizes[1] == b.sizes[1] && a.sizes[2] == b.sizes[2] &&
           a.slices == b.slices && a.stacks == b.stacks;
}

void drawShape(GLUquadric* quadric, const ShapeEnd& shape) {
    if (shape.cylinder) {
        gluCylinder(quadric, shape.sizes[0], shape.sizes[1], shape.sizes[2], shape.slices,
                    shape.stacks);
    } else {
        gluSphere(quadric, shape.sizes[0], shape.slices, shape.stacks);
    }
}

// Held back, the shape is drawn for real only the first time, so that GL tells what it leaves;
// afterwards that is set directly.
void drawOrReplay(GLUquadric* quadric, ShapeEnd shape) {
    if (!platformDrawingHeldBack()) {
        drawShape(quadric, shape);
        return;
    }
    for (const ShapeEnd& known : shapeEnds) {
        if (sameShape(known, shape)) {
            glNormal3fv(known.normal);
            glTexCoord4fv(known.texCoord);
            return;
        }
    }
    drawShape(quadric, shape);
    glGetFloatv(GL_CURRENT_NORMAL, shape.normal);
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, shape.texCoord);
    shapeEnds.push_back(shape);
}

}  // namespace

GLUquadric* platformGluNewQuadric() {
    GLUquadric* quadric = gluNewQuadric();
    // A new quadric may take the place of one deleted: it starts from GLU's defaults.
    if (quadric) settingsOf(quadric) = QuadricSettings{quadric};
    return quadric;
}

void platformGluQuadricNormals(GLUquadric* quadric, GLenum normals) {
    settingsOf(quadric).normals = normals;
    gluQuadricNormals(quadric, normals);
}

void platformGluQuadricOrientation(GLUquadric* quadric, GLenum orientation) {
    settingsOf(quadric).orientation = orientation;
    gluQuadricOrientation(quadric, orientation);
}

void platformGluQuadricTexture(GLUquadric* quadric, GLboolean texture) {
    settingsOf(quadric).texture = texture;
    gluQuadricTexture(quadric, texture);
}

void platformGluSphere(GLUquadric* quadric, GLdouble radius, GLint slices, GLint stacks) {
    ShapeEnd shape;
    shape.settings = settingsOf(quadric);
    shape.sizes[0] = radius;
    shape.slices = slices;
    shape.stacks = stacks;
    drawOrReplay(quadric, shape);
}

void platformGluCylinder(GLUquadric* quadric, GLdouble base, GLdouble top, GLdouble height,
                         GLint slices, GLint stacks) {
    ShapeEnd shape;
    shape.settings = settingsOf(quadric);
    shape.cylinder = true;
    shape.sizes[0] = base;
    shape.sizes[1] = top;
    shape.sizes[2] = height;
    shape.slices = slices;
    shape.stacks = stacks;
    drawOrReplay(quadric, shape);
}
