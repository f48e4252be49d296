// Platform: SDL2's GL attributes for multisampling and alpha.
// DEPENDENCIES: SDL2 with an OpenGL (GLX or EGL) driver; the offscreen driver's EGL surfaces
//   multisample too.
// LIMITATIONS: the window system picks the format: asked for 2 samples, Mesa may give 4; llvmpipe
//   offers 4 and no more.
#include "platform/sdl/surface_sdl.h"

#include <SDL2/SDL_opengl.h>

#include <cstdio>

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

SDL_Window* createSurfaceWindow(const char* title, int width, int height, Uint32 flags) {
    for (int samples = request.samples;; samples /= 2) {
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
    GLint buffers = 0;
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &buffers);
    glGetIntegerv(GL_SAMPLES, &samples);
    return buffers > 0 ? samples : 0;
}

void reportSurfaceSamples() {
    if (request.samples <= 0 || reported) return;
    reported = true;
    int samples = platformSurfaceSamples();
    if (samples >= request.samples) return;
    if (samples > 0) {
        std::fprintf(stderr, "merivanth: --antialias %d: this GL offers %d samples per pixel; "
                             "drawing with %d\n", request.samples, samples, samples);
    } else {
        std::fprintf(stderr, "merivanth: --antialias %d: this GL offers no multisampling; "
                             "drawing without it\n", request.samples);
    }
}
