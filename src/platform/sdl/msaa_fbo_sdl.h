// Multisampling the window system's own formats do not really do on a software GL: its surfaces
// report samples yet draw one per pixel. The frame is drawn into a multisampled
// framebuffer object and resolved into the back buffer before it is read back or shown.
#pragma once

struct SDL_Window;

// With the window's new context current: makes the framebuffer of `samples` per pixel and draws
// into it. 0 when the GL cannot (no framebuffer objects, or no multisampled storage).
int msaaFboStart(SDL_Window* window, int samples);
// The samples the framebuffer draws with, 0 without one.
int msaaFboSamples();
// Copies the drawn frame into the back buffer, averaging its samples; drawing goes on into the
// framebuffer, reading comes from the back buffer. Remade when the window's size has changed.
void msaaFboResolve(SDL_Window* window);
// Before the context goes: deletes the framebuffer.
void msaaFboStop();
