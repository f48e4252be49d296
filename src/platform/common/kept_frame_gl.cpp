// Common: the held frame, kept in memory while the demo holds it, and drawn again into the back
// buffer when the window system has lost part of the window's picture (WM_PAINT).
//   DEPENDENCIES: GL 1.1 (glReadPixels, glDrawPixels).
//   LIMITATIONS: the frame is read from the back buffer after the swap, where Mesa's swaps leave
//   it; a driver that discards the back buffer after a swap would paint it again undefined.
#include "platform/window.h"

#include <cstddef>
#include <vector>

#include "platform/clock.h"
#include "platform/gl.h"

namespace {

struct KeptFrame {
    bool kept = false;
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;  // RGBA, bottom row first
};
KeptFrame keptFrame;

}  // namespace

void platformKeepShownFrame(PlatformWindow* window) {
    keptFrame.kept = false;
    int width = 0;
    int height = 0;
    platformClientSize(window, &width, &height);
    if (width <= 0 || height <= 0) return;
    keptFrame.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, keptFrame.pixels.data());
    glPopClientAttrib();
    keptFrame.width = width;
    keptFrame.height = height;
    keptFrame.kept = true;
}

void platformDropKeptFrame() {
    keptFrame.kept = false;
    keptFrame.pixels.clear();
    keptFrame.pixels.shrink_to_fit();
}

void platformShowKeptFrame(PlatformWindow* window) {
    int width = 0;
    int height = 0;
    platformClientSize(window, &width, &height);
    // A window of another size since needs a frame of its own.
    if (!keptFrame.kept || width != keptFrame.width || height != keptFrame.height) return;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    const GLenum off[] = {GL_DEPTH_TEST, GL_BLEND,        GL_FOG,         GL_ALPHA_TEST,
                          GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_TEXTURE_2D, GL_LIGHTING,
                          GL_DITHER};
    for (GLenum capability : off) glDisable(capability);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glPixelZoom(1.0f, 1.0f);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glRasterPos2f(-1.0f, -1.0f);
    glDrawPixels(width, height, GL_RGBA, GL_UNSIGNED_BYTE, keptFrame.pixels.data());
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopClientAttrib();
    glPopAttrib();
    platformResolveFrame(window);
    // Not a frame of the demo: the virtual clock stays where it is.
    platformHoldVirtualClock(true);
    platformSwapBuffers(window);
    platformHoldVirtualClock(false);
}
