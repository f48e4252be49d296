// Platform: SDL2's GL attributes for multisampling and alpha.
// DEPENDENCIES: SDL2 with an OpenGL (GLX or EGL) driver.
// LIMITATIONS: the window system picks the format: asked for 2 samples, Mesa may give 4. Mesa's
//   offscreen EGL surfaces report samples and draw one, so headless runs draw into a
//   multisampled framebuffer object instead (msaa_fbo_sdl); llvmpipe offers 4 and no more.
#include "platform/sdl/surface_sdl.h"

#include <SDL2/SDL_opengl.h>

#include <cstdio>

#include "platform/sdl/msaa_fbo_sdl.h"
#include "platform/window.h"

namespace {

PlatformSurfaceRequest request;
bool reported = false;

void setExtras(int samples) {
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, request.alpha ? 8 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 0 ? samples : 0);
}

}  // namespace

void platformRequestSurface(const PlatformSurfaceRequest& wanted) {
    request = wanted;
    reported = false;
}

SDL_Window* createSurfaceWindow(const char* title, int width, int height, Uint32 flags,
                                bool headless) {
    for (int samples = headless ? 0 : request.samples;; samples /= 2) {
        if (samples == 1) samples = 0;
        setExtras(samples);
        SDL_Window* window = SDL_CreateWindow(title, 0, 0, width, height, flags);
        if (window || samples == 0) {
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
            return window;
        }
    }
}

int platformSurfaceSamples() {
    if (msaaFboSamples() > 0) return msaaFboSamples();
    GLint buffers = 0;
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &buffers);
    glGetIntegerv(GL_SAMPLES, &samples);
    return buffers > 0 ? samples : 0;
}

void surfaceContextReady(SDL_Window* window, bool headless) {
    if (request.samples <= 0) return;
    int samples = headless ? msaaFboStart(window, request.samples) : platformSurfaceSamples();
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
    if (window && msaaFboSamples() > 0) msaaFboResolve(sdlWindowOf(window));
}
