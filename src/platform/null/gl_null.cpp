// Null: the switch in front of GL's vertex calls and GLU's quadrics (platform/gl.h). No context
// is ever made here, so nothing is sent to GL: the null backend links no GL library.
//   DEPENDENCIES: GL's and GLU's headers, for the types.
//   LIMITATIONS: draws nothing; a quadric is never made (null), as GLU does when out of memory.
#define MERIVANTH_GL_CALLS_THEMSELVES
#include "platform/gl.h"

#include <atomic>

namespace {
std::atomic<bool> heldBack{false};
}

void platformHoldBackDrawing(bool hold) { heldBack = hold; }
bool platformDrawingHeldBack() { return heldBack; }

void platformGlBegin(GLenum) {}
void platformGlEnd() {}
void platformGlVertex2f(GLfloat, GLfloat) {}
void platformGlVertex2d(GLdouble, GLdouble) {}
void platformGlVertex3f(GLfloat, GLfloat, GLfloat) {}
void platformGlVertex3d(GLdouble, GLdouble, GLdouble) {}
void platformGlVertex3fv(const GLfloat*) {}
void platformGlVertex3dv(const GLdouble*) {}
void platformGlFlush() {}

GLUquadric* platformGluNewQuadric() { return nullptr; }
void platformGluQuadricNormals(GLUquadric*, GLenum) {}
void platformGluQuadricOrientation(GLUquadric*, GLenum) {}
void platformGluQuadricTexture(GLUquadric*, GLboolean) {}
void platformGluSphere(GLUquadric*, GLdouble, GLint, GLint) {}
void platformGluCylinder(GLUquadric*, GLdouble, GLdouble, GLdouble, GLint, GLint) {}

#ifdef _WIN32
GLint platformGlRenderMode(GLenum) { return 0; }
#endif
