/*
 * Gives a test a window with a GL context for as long as the object lives, and helpers to set
 * drawing state and read pixels back. window stays null when a step fails, and the destructor then
 * has nothing to undo.
 */
#include "gl_test_context.h"

#include <cstddef>

#include "platform/gl.h"
#include "platform/window.h"

namespace {
intptr_t testWindowProc(PlatformWindow* window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    return platformDefWindowProc(window, message, wParam, lParam);
}
}  // namespace

GlTestContext::GlTestContext(int width, int height) {
    if (!platformInitVideo(true)) return;
    PlatformWindowStyle style;
    window = platformCreateWindow("test", width, height, style, testWindowProc, nullptr);
    if (!window) return;
    if (!platformCreateGLContext(window, 24, 16) || !platformMakeCurrent(window)) {
        platformDestroyWindow(window);
        window = nullptr;
    }
}

GlTestContext::~GlTestContext() {
    if (!window) return;
    platformReleaseCurrent();
    platformDeleteGLContext(window);
    platformDestroyWindow(window);
}

std::vector<unsigned char> readFrameRgb(int x, int y, int width, int height) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
    // GL pads rows to 4 bytes by default: at width 5, rows of 15 bytes would take 16 and overrun
    // the vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void setSceneTestGlState() {
    glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
}
