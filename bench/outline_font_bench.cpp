// Building the demo's 255 glyph lists, as start-up does, in a hidden offscreen GL context.
#include <benchmark/benchmark.h>

#include "platform/gl.h"
#include "platform/outline_font.h"
#include "platform/window.h"

namespace {

intptr_t benchWindowProc(PlatformWindow* window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    return platformDefWindowProc(window, message, wParam, lParam);
}

// Makes the window and context on the first successful call and returns the same window
// afterwards. Null means no usable context; a later call then tries again.
PlatformWindow* makeContext() {
    static PlatformWindow* window = nullptr;
    if (window || !platformInitVideo(true)) return window;
    PlatformWindowStyle style;
    window = platformCreateWindow("bench", 800, 600, style, benchWindowProc, nullptr);
    // A window without a current context is destroyed and forgotten, so a non-null result implies
    // both.
    if (window && (!platformCreateGLContext(window, 16, 16) || !platformMakeCurrent(window))) {
        platformDestroyWindow(window);
        window = nullptr;
    }
    return window;
}

void BM_BuildOutlineFont(benchmark::State& state) {
    if (!makeContext()) {
        state.SkipWithError("no GL context");
        return;
    }
    static GLYPHMETRICSFLOAT metrics[256];
    // One block of names serves all iterations, each of which builds the same lists again.
    GLuint base = glGenLists(256);
    for (auto _ : state) {
        int built = platformBuildOutlineFont("Arial", 100, 0, 255, base, 0.0f, 0.1f, metrics);
        // Waits for GL to finish, so its share of the work falls inside the timed iteration.
        glFinish();
        benchmark::DoNotOptimize(built);
    }
    glDeleteLists(base, 256);
}
BENCHMARK(BM_BuildOutlineFont)->Unit(benchmark::kMillisecond);

}  // namespace
