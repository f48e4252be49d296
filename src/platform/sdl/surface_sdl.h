// The back buffer's extras on SDL2: an alpha channel and multisampling, as asked for.
#pragma once

#include <SDL2/SDL.h>

// SDL_CreateWindow with the requested alpha channel; null, with SDL's error, when it fails. The
// samples are left to a framebuffer object (surfaceContextReady).
SDL_Window* createSurfaceWindow(const char* title, int width, int height, Uint32 flags);
// With the window's new context current: sets up the multisampled framebuffer object, and says
// once on standard error when the context has fewer samples than asked for.
void surfaceContextReady(SDL_Window* window);
// Before the context goes.
void surfaceContextEnding();

struct PlatformWindow;
// The SDL window behind a platform window (window_sdl.cpp).
SDL_Window* sdlWindowOf(PlatformWindow* window);
