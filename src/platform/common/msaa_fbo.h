// Multisampling the window system's own formats do not really do on a software GL: its surfaces
// report samples yet draw one per pixel. The frame is drawn into a multisampled framebuffer
// object and resolved into the back buffer before it is read back or shown.
#pragma once

// Finds a GL entry point by name in the current context (SDL_GL_GetProcAddress,
// wglGetProcAddress); null when the GL has none.
using GlEntryLookup = void* (*)(const char* name);

// Whether the current context's GL can: framebuffer objects with multisampled storage.
bool msaaFboOffered(GlEntryLookup lookup);
// With the window's new context current: makes the framebuffer of `samples` per pixel at the
// drawable's size and draws into it. The samples it draws with, 0 when the GL cannot.
int msaaFboStart(GlEntryLookup lookup, int width, int height, int samples);
// The samples the framebuffer draws with, 0 without one.
int msaaFboSamples();
// Copies the drawn frame into the back buffer, averaging its samples; drawing goes on into the
// framebuffer, reading comes from the back buffer. Remade when the drawable's size has changed.
void msaaFboResolve(int width, int height);
// Before the context goes: deletes the framebuffer.
void msaaFboStop();
