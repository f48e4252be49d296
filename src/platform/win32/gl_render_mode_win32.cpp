// Win32: GL's render mode without selection (see platform/gl.h).
//   DEPENDENCIES: opengl32.
//   LIMITATIONS: frames stepped unseen (--from) still send GL what GLU and the glyph lists draw;
//   an empty scissor box keeps it from being rasterised.
#define MERIVANTH_GL_CALLS_THEMSELVES
#include "platform/gl.h"

namespace {

bool scissoredAway = false;

}  // namespace

GLint platformGlRenderMode(GLenum mode) {
    if (mode == GL_SELECT) {
        // Nothing drawn, nothing cleared: every fragment falls outside a box of no pixels. The
        // demo itself never uses the scissor, so switching it off again restores its state.
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 0, 0);
        scissoredAway = true;
        return 0;
    }
    if (scissoredAway) {
        glDisable(GL_SCISSOR_TEST);
        scissoredAway = false;
        if (mode == GL_RENDER) return 0;
    }
    return glRenderMode(mode);
}
