// SDL: SDL2's GL attributes for alpha, and multisampling through a framebuffer object.
//   DEPENDENCIES: SDL2 with an OpenGL (GLX or EGL) driver.
//   LIMITATIONS: the window system's own multisampled formats are not asked for: Mesa's software
//   surfaces (offscreen EGL, and GLX on Xvfb) report samples yet draw one, so every run draws into
//   a multisampled framebuffer object instead (common/msaa_fbo); llvmpipe offers 4 and no more.
#include "platform/sdl/surface_sdl.h"

#include <cstdio>

#include "platform/common/msaa_fbo.h"
#include "platform/window.h"

namespace {

PlatformSurfaceRequest request;
bool reported = false;

void* glEntry(const char* name) { return SDL_GL_GetProcAddress(name); }

void setExtras() {
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, request.alpha ? 8 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

}  // namespace

void platformRequestSurface(const PlatformSurfaceRequest& wanted) {
    request = wanted;
    reported = false;
}

SDL_Window* createSurfaceWindow(const char* title, int width, int height, Uint32 flags) {
    setExtras();
    return SDL_CreateWindow(title, 0, 0, width, height, flags);
}

int platformSurfaceSamples() { return msaaFboSamples(); }

void surfaceContextReady(SDL_Window* window) {
    if (request.samples <= 0) return;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    int samples = msaaFboStart(glEntry, width, height, request.samples);
    if (reported) return;
    reported = true;
    if (samples >= request.samples) return;
    if (samples > 0) {
        std::fprintf(stderr, "merivanth: --antialias %d: this GL offers %d samples per pixel; "
                             "drawing with %d\n", request.samples, samples, samples);
    } else {
        std::fprintf(stderr, "merivanth: --antialias %d: this GL offers no multisampling; "
                             "drawing without it\n", request.samples);
    }
}

void surfaceContextEnding() { msaaFboStop(); }

void platformResolveFrame(PlatformWindow* window) {
    if (!window || msaaFboSamples() == 0) return;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(sdlWindowOf(window), &width, &height);
    msaaFboResolve(width, height);
}
