// The switch that holds drawing back, in front of GL's own vertex calls.
#define MERIVANTH_GL_CALLS_THEMSELVES
#include "platform/gl.h"

namespace {

// One flag for the whole process, not one per thread; the wrappers below test it on each call.
bool heldBack = false;

}  // namespace

void platformHoldBackDrawing(bool hold) { heldBack = hold; }
bool platformDrawingHeldBack() { return heldBack; }

// Begin and end test the flag separately, so it must not change between them: a hold set after
// glBegin would swallow the matching glEnd.
void platformGlBegin(GLenum mode) {
    if (!heldBack) glBegin(mode);
}

void platformGlEnd() {
    if (!heldBack) glEnd();
}

void platformGlVertex2f(GLfloat x, GLfloat y) {
    if (!heldBack) glVertex2f(x, y);
}

void platformGlVertex2d(GLdouble x, GLdouble y) {
    if (!heldBack) glVertex2d(x, y);
}

void platformGlVertex3f(GLfloat x, GLfloat y, GLfloat z) {
    if (!heldBack) glVertex3f(x, y, z);
}

void platformGlVertex3d(GLdouble x, GLdouble y, GLdouble z) {
    if (!heldBack) glVertex3d(x, y, z);
}

void platformGlVertex3fv(const GLfloat* v) {
    if (!heldBack) glVertex3fv(v);
}

void platformGlVertex3dv(const GLdouble* v) {
    if (!heldBack) glVertex3dv(v);
}

void platformGlFlush() {
    if (!heldBack) glFlush();
}
