// Web: the window is a canvas on the page, its GL context WebGL, its messages the page's keys.
// The page lays the canvas out at 4:3 in the space it has and, unless the address fixes --size,
// gives it the pixels of that space (at the device's pixel ratio): a change of size is a WM_SIZE,
// never a new window. Full screen is the browser's: the page's stage asks for it while a key or
// click is fresh, and Escape is the browser's way out of it.
//   DEPENDENCIES: emscripten's HTML5 and WebGL APIs; the page (shell.html) holds #stage and
//   lays out the canvas (merivanthPlaceCanvas, merivanthFittedSize).
//   LIMITATIONS: no display modes; the page cannot be minimised, so WM_SIZE only says the
//   canvas's size. A lost WebGL context is a new window, as F1 makes, in the same mode.
#include "platform/window.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <deque>

#include "platform/clock.h"
#include "platform/common/headless.h"
#include "platform/common/key_taps.h"
#include "platform/web/gl11_layer.h"
#include "platform/web/web_page.h"

struct PlatformWindow {
    PlatformWindowProc proc = nullptr;
    void* userData = nullptr;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    int width = 0;
    int height = 0;
};

namespace {

bool videoReady = false;
PlatformWindow* currentWindow = nullptr;
std::deque<PlatformMessage> queue;
KeyTaps taps;

// A fresh canvas for every window: a canvas keeps its one context, and a new generation must
// start from a context of its own.
EM_JS(void, webMakeCanvas, (int width, int height, int fullScreen), {
    var stage = document.getElementById('stage');
    var old = document.getElementById('canvas');
    if (old) old.remove();
    var canvas = document.createElement('canvas');
    canvas.id = 'canvas';
    canvas.width = width;
    canvas.height = height;
    canvas.tabIndex = 0;
    canvas.className = fullScreen ? "full" : "";
    canvas.setAttribute('role', 'img');
    canvas.setAttribute('aria-label', 'Merivanth, a real-time 3D demo');
    canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    // Lost (a driver reset, too many contexts): the page asks for a new window.
    canvas.addEventListener('webglcontextlost', function(e) {
        e.preventDefault();
        if (Module.merivanthContextLost) Module.merivanthContextLost();
    });
    stage.insertBefore(canvas, stage.firstChild);
    if (Module.merivanthPlaceCanvas) Module.merivanthPlaceCanvas(canvas);
    canvas.focus({preventScroll: true});
    Module.merivanthWindows = (Module.merivanthWindows || 0) + 1;
});

// The size the page would give the canvas now, as width x 65536 + height; 0 when the address
// fixes it.
EM_JS(int, webFittedSize, (), {
    if (!Module.merivanthFittedSize) return 0;
    var size = Module.merivanthFittedSize();
    return size ? size[0] * 65536 + size[1] : 0;
});

EM_JS(void, webRemoveCanvas, (), {
    var old = document.getElementById('canvas');
    if (old) old.remove();
});

EM_JS(int, webRequestFullScreen, (), {
    var stage = document.getElementById('stage');
    if (!stage || !stage.requestFullscreen) return 0;
    if (navigator.userActivation && !navigator.userActivation.isActive) return 0;
    // No keyboard lock: Escape leaves full screen, as everywhere on the web.
    stage.requestFullscreen().catch(function() {});
    return 1;
});

EM_JS(void, webLeaveFullScreen, (), {
    if (document.fullscreenElement) document.exitFullscreen().catch(function() {});
});

EM_JS(int, webInFullScreen, (), { return document.fullscreenElement ? 1 : 0; });

// The keys the demo reads are taken from the page; the browser keeps the others.
bool demoKey(uintptr_t key) {
    return key == VK_ESCAPE || key == VK_F1 || key == VK_SPACE || key == VK_LEFT ||
           key == VK_RIGHT || key == VK_UP || key == VK_DOWN || key == 36;
}

EM_BOOL onKey(int eventType, const EmscriptenKeyboardEvent* event, void*) {
    // The page's keyCode is the Windows virtual-key code for the keys the demo knows.
    uintptr_t key = event->keyCode;
    if (key == 0 || key > 255 || !currentWindow) return EM_FALSE;
    // In full screen Escape is the way out of it (the page leaves it), not the demo's end.
    if (key == VK_ESCAPE && webInFullScreen()) return EM_FALSE;
    platformPostMessage(currentWindow, eventType == EMSCRIPTEN_EVENT_KEYDOWN ? WM_KEYDOWN : WM_KEYUP,
                        key, 0);
    return demoKey(key) ? EM_TRUE : EM_FALSE;
}

}  // namespace

int platformInitVideo(bool headless) {
    if (videoReady) return 1;
    setHeadlessVideo(headless);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKey);
    videoReady = true;
    return 1;
}

void platformShutdownVideo() {
    if (!videoReady) return;
    queue.clear();
    taps = KeyTaps{};
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    videoReady = false;
}

bool platformVideoReady() { return videoReady; }

// A page gets no signals: closing its tab ends it outright.
void platformWatchQuitSignals() {}

int platformQuitSignal() { return 0; }

bool fullScreenAsked = false;

namespace {

bool releaseF1AtSwap = false;

// Posts the size the page gives the canvas (the page has set the canvas's pixels).
void takeSize(int width, int height) {
    if (!currentWindow || width <= 0 || height <= 0) return;
    currentWindow->width = width;
    currentWindow->height = height;
    platformPostMessage(currentWindow, WM_SIZE, SIZE_RESTORED, makeSizeParam(width, height));
}

}  // namespace

// The page's calls.
extern "C" {

EMSCRIPTEN_KEEPALIVE void merivanthResize(int width, int height) { takeSize(width, height); }

// A lost context: a new window in the same mode, as F1 makes one in the other.
EMSCRIPTEN_KEEPALIVE void merivanthRebuildWindow() {
    if (currentWindow) platformPostMessage(currentWindow, WM_QUIT, 0, 0);
}

// The browser left the full screen the demo asked for (Escape, its own controls): the demo's
// mode follows through an F1 of its own, so that the next F1 asks for full screen again. The key
// comes up after the frame that reads it.
EMSCRIPTEN_KEEPALIVE void merivanthFullScreenLeft() {
    if (!fullScreenAsked || !currentWindow) return;
    fullScreenAsked = false;
    platformPostMessage(currentWindow, WM_KEYDOWN, VK_F1, 0);
    releaseF1AtSwap = true;
}
}

bool platformViewFollowsWindow() { return webFittedSize() != 0; }

int platformSwitchDisplayMode(int, int, int) {
    if (!videoReady || platformIsHeadless()) return 0;
    fullScreenAsked = webRequestFullScreen() == 1;
    return fullScreenAsked ? 1 : 0;
}

void platformRestoreDisplayMode() {
    const bool asked = fullScreenAsked;
    fullScreenAsked = false;  // before the browser's fullscreenchange
    if (asked) webLeaveFullScreen();
}

void platformShowCursor(bool) {}

PlatformWindow* platformCreateWindow(const char*, int width, int height,
                                     const PlatformWindowStyle& style, PlatformWindowProc proc,
                                     void* createParam) {
    if (!videoReady) return nullptr;
    const int fitted = webFittedSize();
    if (fitted != 0) {
        width = fitted / 65536;
        height = fitted % 65536;
    }
    webMakeCanvas(width, height, style.popup ? 1 : 0);
    auto* window = new PlatformWindow;
    window->proc = proc;
    window->width = width;
    window->height = height;
    currentWindow = window;
    if (proc) proc(window, WM_CREATE, 0, reinterpret_cast<intptr_t>(createParam));
    return window;
}

void platformDestroyWindow(PlatformWindow* window) {
    if (!window) return;
    for (auto it = queue.begin(); it != queue.end();) {
        it = it->window == window ? queue.erase(it) : it + 1;
    }
    keyTapsForget(&taps, window);
    platformDeleteGLContext(window);
    webRemoveCanvas();
    if (currentWindow == window) currentWindow = nullptr;
    delete window;
}

void platformSetWindowUserData(PlatformWindow* window, void* data) {
    if (window) window->userData = data;
}

void* platformGetWindowUserData(PlatformWindow* window) { return window ? window->userData : nullptr; }

int platformCreateGLContext(PlatformWindow* window, int, int) {
    if (!window) return 0;
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.preserveDrawingBuffer = EM_FALSE;
    attributes.majorVersion = 2;
    window->context = emscripten_webgl_create_context("#canvas", &attributes);
    if (window->context <= 0) {
        attributes.majorVersion = 1;
        window->context = emscripten_webgl_create_context("#canvas", &attributes);
    }
    if (window->context <= 0) {
        std::fprintf(stderr, "merivanth: this browser gives the page no WebGL\n");
        window->context = 0;
        return 0;
    }
    return 1;
}

int platformMakeCurrent(PlatformWindow* window) {
    if (!window || !window->context) return 0;
    if (emscripten_webgl_make_context_current(window->context) != EMSCRIPTEN_RESULT_SUCCESS) return 0;
    makeLayerResources();
    return 1;
}

void platformReleaseCurrent() { emscripten_webgl_make_context_current(0); }

// Nothing draws beside the frames here: no side context.
PlatformSideContext* platformCreateSideContext() { return nullptr; }
int platformUseSideContext(PlatformSideContext*) { return 0; }
void platformLeaveSideContext() {}
void platformDeleteSideContext(PlatformSideContext*) {}

void platformDeleteGLContext(PlatformWindow* window) {
    if (!window || !window->context) return;
    forgetLayerResources();
    emscripten_webgl_destroy_context(window->context);
    window->context = 0;
}

// The page's canvas is made without multisampling (the Linux build's default), so shots compare;
// --antialias is taken and says so.
void platformRequestSurface(const PlatformSurfaceRequest& request) {
    if (request.samples > 0) {
        std::fprintf(stderr, "merivanth: the page draws without multisampling (--antialias %d)\n",
                     request.samples);
    }
}

int platformSurfaceSamples() { return 0; }

void platformResolveFrame(PlatformWindow*) {}

void platformSetVsync(bool) {}

// The page's frames come with the display's; the loop keeps them to 60 a second.
int platformSwapRate(PlatformWindow*) {
    if (platformSimulatedDisplayHz() > 0) return platformSimulatedDisplayHz();
    return 60;
}

void platformShowWindow(PlatformWindow* window) {
    if (!window) return;
    platformPostMessage(window, WM_SIZE, SIZE_RESTORED, makeSizeParam(window->width, window->height));
}

void platformSwapBuffers(PlatformWindow* window) {
    if (releaseF1AtSwap && window) {
        platformPostMessage(window, WM_KEYUP, VK_F1, 0);
        releaseF1AtSwap = false;
    }
    flushBatch();
    keptFrameEnds();
    if (window) noteFrameShown();
    platformAdvanceVirtualFrame();
}

void platformClientSize(PlatformWindow* window, int* width, int* height) {
    *width = window ? window->width : 0;
    *height = window ? window->height : 0;
}

// The canvas keeps its picture: nothing asks for it again.
void platformKeepShownFrame(PlatformWindow*) {}
void platformShowKeptFrame(PlatformWindow*) {}
void platformDropKeptFrame() {}

int platformPeekMessage(PlatformMessage* message) {
    if (keyTapsTakeDue(&taps, message)) return 1;
    while (!queue.empty()) {
        *message = queue.front();
        queue.pop_front();
        if (keyTapsLetThrough(&taps, *message)) return 1;
    }
    keyTapsTurnEnds(&taps);
    return 0;
}

// Nothing can block on a page: the loop's next frame looks again.
void platformWaitMessage() {}

void platformPostMessage(PlatformWindow* window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    queue.push_back(PlatformMessage{window, message, wParam, lParam});
}

intptr_t platformDispatchMessage(const PlatformMessage& message) {
    if (!message.window || !message.window->proc) return 0;
    return message.window->proc(message.window, message.message, message.wParam, message.lParam);
}

intptr_t platformDefWindowProc(PlatformWindow*, uint32_t, uintptr_t, intptr_t) { return 0; }
