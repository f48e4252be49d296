// OpenGL 1.1 and GLU, the way every part of the demo draws.
#pragma once

// On Windows GL's header pulls in all of windows.h unless its two calling-convention macros are
// already there; the demo's code must not see windows.h, so they are given here and dropped again.
#if defined(_WIN32) && !defined(APIENTRY)
#define APIENTRY __stdcall
#define WINGDIAPI __declspec(dllimport)
#define CALLBACK __stdcall
#define MERIVANTH_GL_OWN_MACROS
#endif

#include <GL/gl.h>
#include <GL/glu.h>

#ifdef MERIVANTH_GL_OWN_MACROS
#undef APIENTRY
#undef WINGDIAPI
#undef CALLBACK
#undef MERIVANTH_GL_OWN_MACROS
#endif

// Drawing held back: while it is on, glBegin, glEnd and glVertex send nothing to GL, glFlush
// does not wake the driver's render threads, and the rest of GL goes on as usual (colours,
// normals and texture coordinates still become the current ones, matrices, lights and textures
// still change). A frame run this way leaves GL in the state its drawn twin leaves, at a
// fraction of the cost, for frames that are stepped but never shown. Drawing that GLU and display
// lists do is not held back. The switch is the calling thread's: a thread that draws beside the
// frames in a context of its own is not held back with them.
void platformHoldBackDrawing(bool hold);
bool platformDrawingHeldBack();

// The demo's vertex calls and its flush, which go through the switch above.
void platformGlBegin(GLenum mode);
void platformGlEnd();
void platformGlVertex2f(GLfloat x, GLfloat y);
void platformGlVertex2d(GLdouble x, GLdouble y);
void platformGlVertex3f(GLfloat x, GLfloat y, GLfloat z);
void platformGlVertex3d(GLdouble x, GLdouble y, GLdouble z);
void platformGlVertex3fv(const GLfloat* v);
void platformGlVertex3dv(const GLdouble* v);
void platformGlFlush();

// GLU's quadrics and their settings, through the same switch: while drawing is held back a
// sphere or a cylinder sends nothing to GL and only leaves the current normal and texture
// coordinate that its drawn twin leaves (learnt from one drawn, unseen, call of the same shape).
// Sent to GL unseen every frame, Mesa's selection mode kept part of every sphere's vertices for
// good. The draw style is not followed: the demo keeps GLU's filled default.
GLUquadric* platformGluNewQuadric();
void platformGluQuadricNormals(GLUquadric* quadric, GLenum normals);
void platformGluQuadricOrientation(GLUquadric* quadric, GLenum orientation);
void platformGluQuadricTexture(GLUquadric* quadric, GLboolean texture);
void platformGluSphere(GLUquadric* quadric, GLdouble radius, GLint slices, GLint stacks);
void platformGluCylinder(GLUquadric* quadric, GLdouble base, GLdouble top, GLdouble height,
                         GLint slices, GLint stacks);

#ifdef _WIN32
// Selection mode is not used on Windows: Wine's GL hangs in it inside display lists, and Windows
// drivers run it in software. Asked for it, this stays in GL_RENDER with the scissor test on and
// an empty box, so that nothing is rasterised or cleared, and returns 0; the next mode asked for
// switches the scissor off again (the demo never uses it). Only frames that are never swapped
// ask for selection.
GLint platformGlRenderMode(GLenum mode);
#endif

#ifndef MERIVANTH_GL_CALLS_THEMSELVES
#ifdef _WIN32
#define glRenderMode platformGlRenderMode
#endif
#define glBegin platformGlBegin
#define glEnd platformGlEnd
#define glVertex2f platformGlVertex2f
#define glVertex2d platformGlVertex2d
#define glVertex3f platformGlVertex3f
#define glVertex3d platformGlVertex3d
#define glVertex3fv platformGlVertex3fv
#define glVertex3dv platformGlVertex3dv
#define glFlush platformGlFlush
#define gluNewQuadric platformGluNewQuadric
#define gluQuadricNormals platformGluQuadricNormals
#define gluQuadricOrientation platformGluQuadricOrientation
#define gluQuadricTexture platformGluQuadricTexture
#define gluSphere platformGluSphere
#define gluCylinder platformGluCylinder
#endif
