// Win32: the side context (platform/window.h): a hidden popup window set to the current
// context's pixel format, and a context that shares the current one's objects (wglShareLists,
// before it has any).
//   DEPENDENCIES: user32, gdi32, opengl32.
//   LIMITATIONS: where the driver refuses to share objects, there is no side context (null).
#include "platform/window.h"
#include "platform/win32/windows_api.h"

#include <new>

struct PlatformSideContext {
    HWND window = nullptr;
    HDC dc = nullptr;
    HGLRC context = nullptr;
};

PlatformSideContext* platformCreateSideContext() {
    HGLRC first = wglGetCurrentContext();
    HDC firstDc = wglGetCurrentDC();
    if (!first || !firstDc) return nullptr;
    int format = GetPixelFormat(firstDc);
    PIXELFORMATDESCRIPTOR description = {};
    if (format == 0 || !DescribePixelFormat(firstDc, format, sizeof description, &description)) {
        return nullptr;
    }
    auto* side = new (std::nothrow) PlatformSideContext;
    if (!side) return nullptr;
    side->window = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 16, 16, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    side->dc = side->window ? GetDC(side->window) : nullptr;
    if (side->dc && SetPixelFormat(side->dc, format, &description)) {
        side->context = wglCreateContext(side->dc);
    }
    if (!side->context || !wglShareLists(first, side->context)) {
        platformDeleteSideContext(side);
        return nullptr;
    }
    return side;
}

int platformUseSideContext(PlatformSideContext* side) {
    return side && wglMakeCurrent(side->dc, side->context) ? 1 : 0;
}

void platformLeaveSideContext() { wglMakeCurrent(nullptr, nullptr); }

void platformDeleteSideContext(PlatformSideContext* side) {
    if (!side) return;
    if (side->context) wglDeleteContext(side->context);
    if (side->dc) ReleaseDC(side->window, side->dc);
    if (side->window) DestroyWindow(side->window);
    delete side;
}
