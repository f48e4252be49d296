// Win32: multisampling. Where the GL has framebuffer objects the frame is drawn into a
// multisampled one (common/msaa_fbo), as on Linux: Mesa's software GL under Wine offers
// multisampled pixel formats that draw one sample. Otherwise a multisampled pixel format:
// Windows' own ChoosePixelFormat knows nothing of samples; WGL_ARB_pixel_format does. Either is
// found only through a current context, so a throwaway window and context are made once to ask.
//   DEPENDENCIES: user32, gdi32, opengl32; a driver with framebuffer objects, or with
//   WGL_ARB_pixel_format and WGL_ARB_multisample.
//   LIMITATIONS: without them, or without that many samples, fewer are tried, then none.
#include "platform/window.h"
#include "platform/win32/surface_win32.h"

#include <GL/gl.h>

#include <cstdio>

#include "platform/common/msaa_fbo.h"

namespace {

// From WGL_ARB_pixel_format and WGL_ARB_multisample.
const int drawToWindow = 0x2001;
const int supportOpenGL = 0x2010;
const int doubleBuffer = 0x2011;
const int pixelType = 0x2013;
const int typeRgba = 0x202B;
const int colorBits = 0x2014;
const int alphaBits = 0x201B;
const int depthBitsAttribute = 0x2022;
const int sampleBuffers = 0x2041;
const int samplesAttribute = 0x2042;

using ChoosePixelFormatArb = BOOL(WINAPI*)(HDC, const int*, const FLOAT*, UINT, int*, UINT*);

PlatformSurfaceRequest request;
bool said = false;

void* glEntry(const char* name) { return reinterpret_cast<void*>(wglGetProcAddress(name)); }

// What the throwaway context found.
struct Offers {
    bool looked = false;
    bool framebufferObjects = false;
    ChoosePixelFormatArb chooser = nullptr;
};
Offers offers;

void sayOnce(const char* text) {
    if (said) return;
    said = true;
    std::fprintf(stderr, "merivanth: --antialias %d: %s\n", request.samples, text);
}

// Asks a throwaway context what the GL offers, once.
const Offers& findOffers() {
    if (offers.looked) return offers;
    offers.looked = true;
    HWND window = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    HDC dc = window ? GetDC(window) : nullptr;
    PIXELFORMATDESCRIPTOR format = {};
    format.nSize = sizeof format;
    format.nVersion = 1;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = 24;
    int chosen = dc ? ChoosePixelFormat(dc, &format) : 0;
    HGLRC context = chosen && SetPixelFormat(dc, chosen, &format) ? wglCreateContext(dc) : nullptr;
    if (context && wglMakeCurrent(dc, context)) {
        offers.framebufferObjects = msaaFboOffered(glEntry);
        offers.chooser = reinterpret_cast<ChoosePixelFormatArb>(
            reinterpret_cast<void*>(wglGetProcAddress("wglChoosePixelFormatARB")));
        wglMakeCurrent(nullptr, nullptr);
    }
    if (context) wglDeleteContext(context);
    if (dc) ReleaseDC(window, dc);
    if (window) DestroyWindow(window);
    return offers;
}

}  // namespace

void platformRequestSurface(const PlatformSurfaceRequest& wanted) {
    request = wanted;
    said = false;
}

int requestedAlphaBits() { return request.alpha ? 8 : 0; }

int chooseSurfaceFormat(HDC dc, int colourBits, int depthBits) {
    if (request.samples <= 0) return 0;
    // The samples come from the framebuffer object, made with the context.
    if (findOffers().framebufferObjects) return 0;
    ChoosePixelFormatArb chooser = offers.chooser;
    if (!chooser) {
        sayOnce("this GL has no WGL_ARB_pixel_format; drawing without multisampling");
        return 0;
    }
    for (int samples = request.samples; samples >= 2; samples /= 2) {
        const int attributes[] = {drawToWindow, 1, supportOpenGL, 1, doubleBuffer, 1,
                                  pixelType, typeRgba, colorBits, colourBits, alphaBits,
                                  requestedAlphaBits(), depthBitsAttribute, depthBits,
                                  sampleBuffers, 1, samplesAttribute, samples, 0};
        int format = 0;
        UINT count = 0;
        if (chooser(dc, attributes, nullptr, 1, &format, &count) && count > 0 && format > 0) {
            if (samples < request.samples) {
                char text[96];
                std::snprintf(text, sizeof text, "this GL offers %d samples per pixel; drawing with %d",
                              samples, samples);
                sayOnce(text);
            }
            return format;
        }
    }
    sayOnce("this GL offers no multisampling; drawing without it");
    return 0;
}

void surfaceContextReady(HWND window) {
    if (request.samples <= 0 || !findOffers().framebufferObjects) return;
    RECT client = {};
    GetClientRect(window, &client);
    int samples = msaaFboStart(glEntry, client.right, client.bottom, request.samples);
    if (samples >= request.samples) return;
    char text[96];
    if (samples > 0) {
        std::snprintf(text, sizeof text, "this GL offers %d samples per pixel; drawing with %d",
                      samples, samples);
    } else {
        std::snprintf(text, sizeof text, "this GL offers no multisampling; drawing without it");
    }
    sayOnce(text);
}

void surfaceContextEnding() { msaaFboStop(); }

int platformSurfaceSamples() {
    if (msaaFboSamples() > 0) return msaaFboSamples();
    GLint buffers = 0;
    GLint samples = 0;
    glGetIntegerv(0x80A8 /* GL_SAMPLE_BUFFERS */, &buffers);
    glGetIntegerv(0x80A9 /* GL_SAMPLES */, &samples);
    return buffers > 0 ? samples : 0;
}

void platformResolveFrame(PlatformWindow* window) {
    if (!window || msaaFboSamples() == 0) return;
    int width = 0;
    int height = 0;
    platformClientSize(window, &width, &height);
    msaaFboResolve(width, height);
}
