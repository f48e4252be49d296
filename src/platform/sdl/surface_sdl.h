// The back buffer's extras on SDL2: multisampling and an alpha channel, as asked for.
#pragma once

#include <SDL2/SDL.h>

// SDL_CreateWindow with the requested extras; fewer samples, then none, where the GL has no
// such format. Null, with SDL's error, only when even the plain window cannot be made.
SDL_Window* createSurfaceWindow(const char* title, int width, int height, Uint32 flags);
// With the new context current: says once on standard error when it has fewer samples than
// asked for.
void reportSurfaceSamples();
