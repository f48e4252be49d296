// Common: the switch that holds drawing back, in front of GL's own vertex calls (platform/gl.h).
//   DEPENDENCIES: the GL of the backend (or the browser's GL 1.1 layer).
//   LIMITATIONS: what GLU and display lists draw is not held back.
#define MERIVANTH_GL_CALLS_THEMSELVES
#include "platform/gl.h"

namespace {

// Each thread's own: the frames' thread holds its drawing back without reaching into a thread
// that draws beside it in a context of its own, which may be between a glBegin and its glEnd.
thread_local bool heldBack = false;

}  // namespace

void platformHoldBackDrawing(bool hold) { heldBack = hold; }
bool platformDrawingHeldBack() { return heldBack; }

void platformGlBegin(GLenum mode) {
    if (!platformDrawingHeldBack()) glBegin(mode);
}

void platformGlEnd() {
    if (!platformDrawingHeldBack()) glEnd();
}

void platformGlVertex2f(GLfloat x, GLfloat y) {
    if (!platformDrawingHeldBack()) glVertex2f(x, y);
}

void platformGlVertex2d(GLdouble x, GLdouble y) {
    if (!platformDrawingHeldBack()) glVertex2d(x, y);
}

void platformGlVertex3f(GLfloat x, GLfloat y, GLfloat z) {
    if (!platformDrawingHeldBack()) glVertex3f(x, y, z);
}

void platformGlVertex3d(GLdouble x, GLdouble y, GLdouble z) {
    if (!platformDrawingHeldBack()) glVertex3d(x, y, z);
}

void platformGlVertex3fv(const GLfloat* v) {
    if (!platformDrawingHeldBack()) glVertex3fv(v);
}

void platformGlVertex3dv(const GLdouble* v) {
    if (!platformDrawingHeldBack()) glVertex3dv(v);
}

void platformGlFlush() {
    if (!platformDrawingHeldBack()) glFlush();
}
