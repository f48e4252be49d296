#include "gl_test_context.h"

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
