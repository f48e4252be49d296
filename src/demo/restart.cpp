#include "demo/restart.h"

#include "demo/demo_state.h"
#include "platform/gl.h"

// The context's state stays on the attribute stacks while the demo plays (the scenes nest a few
// levels at most), so a restart can pop it back.
void keepStartingGlState() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
}

void returnToProcessStart(WindowState* state) {
    releaseDemoGlObjects(demoState());
    glPopClientAttrib();
    glPopAttrib();
    // The matrices are not on the attribute stack: as the new window left them.
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    applyPerspective(state->init.width, state->init.height);
    keepStartingGlState();
}
