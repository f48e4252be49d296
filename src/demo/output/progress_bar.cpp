/*
 * Draws one frame of a plain progress bar into the demo's own window and GL context, then puts the
 * GL state back. presentProgressBar saves attributes and matrices, sets up a projection in window
 * pixels, draws, swaps with the virtual clock held, and clears again.
 */
#include "demo/output/progress_bar.h"

#include "platform/clock.h"
#include "platform/gl.h"

namespace {

// glClear obeys the scissor box and the colour and depth masks, so all of them are opened first;
// otherwise parts of the old picture could stay.
void clearToBlack() {
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void quad(float left, float bottom, float right, float top) {
    glVertex2f(left, bottom);
    glVertex2f(right, bottom);
    glVertex2f(right, top);
    glVertex2f(left, top);
}

// The dark track is drawn first and the bright part over it. At 800 by 600 the track runs from x
// 200 to 600 and is 4 pixels thick; a done of 0.5 fills it up to 400.
void drawBar(int width, int height, float done) {
    if (done < 0.0f) done = 0.0f;
    if (done > 1.0f) done = 1.0f;
    // A line of a few pixels across the middle half, a little below the centre.
    float thickness = height >= 300 ? static_cast<float>(height / 150) : 2.0f;
    float left = width * 0.25f;
    float right = width * 0.75f;
    float bottom = height * 0.4f;
    glBegin(GL_QUADS);
    glColor3f(0.25f, 0.25f, 0.25f);
    quad(left, bottom, right, bottom + thickness);
    glColor3f(0.85f, 0.85f, 0.85f);
    quad(left, bottom, left + (right - left) * done, bottom + thickness);
    glEnd();
}

}  // namespace

void presentProgressBar(WindowState* state, float done) {
    if (!state->window) return;
    int width = 0;
    int height = 0;
    platformClientSize(state->window, &width, &height);
    // A window without area has nothing to show, and glOrtho rejects a range of zero width or
    // height.
    if (width <= 0 || height <= 0) return;

    // The attribute stack keeps the matrix mode but not the matrices, so each of the three is
    // pushed by itself. GL guarantees only two levels for the projection and texture stacks, so a
    // caller should not have pushed those already.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, width, 0.0, height, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    const GLenum off[] = {GL_DEPTH_TEST, GL_LIGHTING, GL_TEXTURE_2D, GL_BLEND,  GL_FOG,
                          GL_CULL_FACE,  GL_ALPHA_TEST, GL_STENCIL_TEST, GL_COLOR_MATERIAL,
                          GL_LINE_SMOOTH, GL_POLYGON_SMOOTH};
    for (GLenum capability : off) glDisable(capability);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glViewport(0, 0, width, height);
    clearToBlack();
    drawBar(width, height, done);

    // Not a frame of the demo: the virtual clock stays where it is.
    platformHoldVirtualClock(true);
    platformSwapBuffers(state->window);
    platformHoldVirtualClock(false);
    clearToBlack();

    // Each pop acts on the stack chosen just before it; glPopAttrib comes last because it also
    // brings back the caller's matrix mode.
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
}
