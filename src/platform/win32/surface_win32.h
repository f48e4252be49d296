// The back buffer's extras on Win32: multisampling (a framebuffer object, or a pixel format
// through WGL_ARB_pixel_format), and alpha.
#pragma once

#include "platform/win32/windows_api.h"

// The pixel format for dc with the requested extras, or 0 to choose as before (no samples were
// asked for, or the driver offers none: then standard error says so once). alphaBits is what
// the plain format is to ask for.
int chooseSurfaceFormat(HDC dc, int colourBits, int depthBits);
int requestedAlphaBits();
// With the window's new context current: sets up the multisampled framebuffer object where the
// samples come from one, and says once on standard error when it has fewer than asked for.
void surfaceContextReady(HWND window);
// Before the context goes.
void surfaceContextEnding();
