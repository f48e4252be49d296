// The back buffer's extras on SDL2: multisampling and an alpha channel, as asked for.
#pragma once

#include <SDL2/SDL.h>

// SDL_CreateWindow with the requested extras; fewer samples, then none, where the GL has no
// such format. Null, with SDL's error, only when even the plain window cannot be made. Headless,
// the samples are left to a framebuffer object: the offscreen surfaces do not multisample.
SDL_Window* createSurfaceWindow(const char* title, int width, int height, Uint32 flags,
                                bool headless);
// With the window's new context current: sets up the headless framebuffer object, and says once
// on standard error when the context has fewer samples than asked for.
void surfaceContextReady(SDL_Window* window, bool headless);
// Before the context goes.
void surfaceContextEnding();

struct PlatformWindow;
// The SDL window behind a platform window (window_sdl.cpp).
SDL_Window* sdlWindowOf(PlatformWindow* window);
