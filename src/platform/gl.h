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
