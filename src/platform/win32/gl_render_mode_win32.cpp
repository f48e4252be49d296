// Win32: GL's render mode without selection (see platform/gl.h).
//   DEPENDENCIES: opengl32.
//   LIMITATIONS: frames stepped unseen (--from) draw what GLU and the glyph lists draw.
#define MERIVANTH_GL_CALLS_THEMSELVES
#include "platform/gl.h"

GLint platformGlRenderMode(GLenum mode) {
    if (mode == GL_SELECT) return 0;
    return glRenderMode(mode);
}
