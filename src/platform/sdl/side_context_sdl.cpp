// SDL: the side context (platform/window.h): a hidden 16 x 16 window made with the attributes the
// demo's window was made with, so that its surface has the same pixel format, and a context that
// shares the current one's objects.
//   DEPENDENCIES: SDL2 with an OpenGL (GLX or EGL) driver.
//   LIMITATIONS: none where the driver shares objects between contexts; where it refuses, there
//   is no side context (null).
#include <SDL.h>

#include <new>

#include "platform/posix/software_gl_threads.h"
#include "platform/window.h"

struct PlatformSideContext {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

PlatformSideContext* platformCreateSideContext() {
    SDL_Window* firstWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext firstContext = SDL_GL_GetCurrentContext();
    if (!firstWindow || !firstContext) return nullptr;
    // The context starts threads of its own, which the GL driver cannot do without.
    if (!threadsForAnotherContext()) return nullptr;
    auto* side = new (std::nothrow) PlatformSideContext;
    if (!side) return nullptr;
    side->window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (side->window) {
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
        side->context = SDL_GL_CreateContext(side->window);
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    }
    // Making a context makes it current: the first one is made current again.
    SDL_GL_MakeCurrent(firstWindow, firstContext);
    if (!side->context) {
        platformDeleteSideContext(side);
        return nullptr;
    }
    return side;
}

int platformUseSideContext(PlatformSideContext* side) {
    return side && SDL_GL_MakeCurrent(side->window, side->context) == 0 ? 1 : 0;
}

void platformLeaveSideContext() { SDL_GL_MakeCurrent(nullptr, nullptr); }

void platformDeleteSideContext(PlatformSideContext* side) {
    if (!side) return;
    if (side->context) SDL_GL_DeleteContext(side->context);
    if (side->window) SDL_DestroyWindow(side->window);
    delete side;
}
