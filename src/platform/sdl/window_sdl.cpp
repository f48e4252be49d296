// SDL: the window, its GL context and the message queue on SDL2 (platform/window.h). SDL's
// events are turned into the window messages the demo's window procedure expects; posted
// messages share the same queue.
//   DEPENDENCIES: SDL2 with an OpenGL (GLX or EGL) driver; its offscreen driver for --headless;
//   posix/quit_signals for the quit signals.
//   LIMITATIONS: the display mode changes through SDL's full-screen window; --headless has no
//   window on screen, only the offscreen driver's surface.
#include "platform/window.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <deque>

#include "platform/clock.h"
#include "platform/common/headless.h"
#include "platform/common/key_taps.h"
#include "platform/common/swap_rate.h"
#include "platform/posix/address_space.h"
#include "platform/posix/quit_signals.h"
#include "platform/posix/software_gl_threads.h"
#include "platform/sdl/keys_sdl.h"
#include "platform/sdl/surface_sdl.h"

struct PlatformWindow {
    SDL_Window* sdlWindow = nullptr;
    SDL_GLContext glContext = nullptr;
    PlatformWindowProc proc = nullptr;
    void* userData = nullptr;
};

SDL_Window* sdlWindowOf(PlatformWindow* window) { return window ? window->sdlWindow : nullptr; }

namespace {

bool videoReady = false;
bool displayModePending = false;
SDL_DisplayMode pendingMode{};
PlatformWindow* currentWindow = nullptr;  // one window at a time, as the demo makes them
std::deque<PlatformMessage> queue;
KeyTaps taps;
// The quit signal's WM_CLOSE went into the queue of the window there is now.
bool signalClosePosted = false;

bool quitSignalPending() { return quitSignalCaught() != 0 && !signalClosePosted; }

void postSize(PlatformWindow* window, uintptr_t kind) {
    int width = 0;
    int height = 0;
    platformClientSize(window, &width, &height);
    platformPostMessage(window, WM_SIZE, kind, makeSizeParam(width, height));
}

// One WM_PAINT waiting is enough for any number of exposes, as on Windows.
void postPaint(PlatformWindow* window) {
    for (const PlatformMessage& queued : queue) {
        if (queued.window == window && queued.message == WM_PAINT) return;
    }
    platformPostMessage(window, WM_PAINT, 0, 0);
}

void translateWindowEvent(const SDL_WindowEvent& event) {
    PlatformWindow* window = currentWindow;
    if (!window || SDL_GetWindowID(window->sdlWindow) != event.windowID) return;
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED: postSize(window, SIZE_RESTORED); break;
        case SDL_WINDOWEVENT_MAXIMIZED: postSize(window, SIZE_MAXIMIZED); break;
        case SDL_WINDOWEVENT_MINIMIZED: postSize(window, SIZE_MINIMIZED); break;
        case SDL_WINDOWEVENT_CLOSE: platformPostMessage(window, WM_CLOSE, 0, 0); break;
        case SDL_WINDOWEVENT_EXPOSED: postPaint(window); break;
        default: break;
    }
}

void translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:  // the last window went
            if (currentWindow) platformPostMessage(currentWindow, WM_CLOSE, 0, 0);
            break;
        case SDL_WINDOWEVENT: translateWindowEvent(event.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            uintptr_t key = virtualKeyFromSdl(event.key.keysym.sym);
            if (key != 0 && currentWindow) {
                platformPostMessage(currentWindow, event.type == SDL_KEYDOWN ? WM_KEYDOWN : WM_KEYUP,
                                    key, 0);
            }
            break;
        }
        default: break;
    }
}

void drainSdlEvents() {
    if (!videoReady) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) translate(event);
    // Kept while no window exists: the next one takes it.
    if (quitSignalPending() && currentWindow) {
        signalClosePosted = true;
        platformPostMessage(currentWindow, WM_CLOSE, 0, 0);
    }
}

void setGlAttributes(int colourBits, int depthBits) {
    int channel = colourBits >= 24 ? 8 : 5;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
}

}  // namespace

int platformInitVideo(bool headless) {
    if (videoReady) return 1;
    // Every way a terminal or a pipe ends a run goes through the window's close, so the run still
    // cleans up; SDL's own handlers would only queue an event that a dialog never reads.
    watchQuitSignals();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The GL driver loads with the first window, and a thread it cannot start hangs it.
    fitSoftwareGlToThreadRoom();
    // Whatever SDL_VIDEODRIVER says: headless means no window on any screen.
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr,
                     "merivanth: no display could be opened (%s).\n"
                     "merivanth: run it with --headless to play without a screen.\n",
                     SDL_GetError());
        return 0;
    }
    // SDL falls back on its offscreen driver when no display answers; a run that asked for a
    // screen should say so rather than play unseen.
    const char* driver = SDL_GetCurrentVideoDriver();
    bool offscreen =
        driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    if (offscreen && !headless) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        std::fprintf(stderr,
                     "merivanth: no display could be opened.\n"
                     "merivanth: run it with --headless to play without a screen.\n");
        return 0;
    }
    setHeadlessVideo(headless);
    videoReady = true;
    return 1;
}

void platformShutdownVideo() {
    if (!videoReady) return;
    queue.clear();
    taps = KeyTaps{};
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoReady = false;
}

bool platformVideoReady() { return videoReady; }

int platformSwitchDisplayMode(int width, int height, int bitsPerPixel) {
    if (!videoReady) return 0;
    SDL_DisplayMode wanted{};
    wanted.w = width;
    wanted.h = height;
    wanted.format = bitsPerPixel <= 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888;
    SDL_DisplayMode closest{};
    if (platformIsHeadless()) {
        closest = wanted;  // the offscreen display takes any mode
    } else if (!SDL_GetClosestDisplayMode(0, &wanted, &closest) || closest.w != width ||
               closest.h != height) {
        return 0;
    }
    pendingMode = closest;
    displayModePending = true;
    return 1;
}

void platformRestoreDisplayMode() { displayModePending = false; }

void platformShowCursor(bool show) {
    if (videoReady) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

// Short of address space (a ulimit -v) Mesa crashes rather than fails, both loading its driver
// for a GL window and inside the context it makes: both are refused first.
namespace {

bool roomForSoftwareGl() {
    std::size_t needed = softwareGlAddressSpace();
    if (addressSpaceLeft(needed)) return true;
    std::fprintf(stderr, "merivanth: not enough memory left for an OpenGL context (%zu MB)\n",
                 needed / (1024 * 1024));
    return false;
}

}  // namespace

PlatformWindow* platformCreateWindow(const char* title, int width, int height,
                                     const PlatformWindowStyle& style, PlatformWindowProc proc,
                                     void* createParam) {
    if (!videoReady || !roomForSoftwareGl()) return nullptr;
    setGlAttributes(24, 16);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (style.popup) {
        flags |= displayModePending ? SDL_WINDOW_FULLSCREEN : SDL_WINDOW_BORDERLESS;
        if (style.topmost) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    } else {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    SDL_Window* sdlWindow = createSurfaceWindow(title, width, height, flags);
    if (!sdlWindow) {
        std::fprintf(stderr, "merivanth: the window could not be made (%s)\n", SDL_GetError());
        return nullptr;
    }
    if (style.popup && displayModePending) SDL_SetWindowDisplayMode(sdlWindow, &pendingMode);
    if (!style.popup && !style.clientSize) {
        // The size given is the outer frame: take the borders off the client area.
        int top = 0, left = 0, bottom = 0, right = 0;
        if (SDL_GetWindowBordersSize(sdlWindow, &top, &left, &bottom, &right) == 0) {
            SDL_SetWindowSize(sdlWindow, width - left - right, height - top - bottom);
        }
    }
    auto* window = new PlatformWindow;
    window->sdlWindow = sdlWindow;
    window->proc = proc;
    currentWindow = window;
    SDL_DisableScreenSaver();
    if (proc) proc(window, WM_CREATE, 0, reinterpret_cast<intptr_t>(createParam));
    return window;
}

void platformDestroyWindow(PlatformWindow* window) {
    if (!window) return;
    // Messages still queued for the window die with it.
    for (auto it = queue.begin(); it != queue.end();) {
        it = it->window == window ? queue.erase(it) : it + 1;
    }
    keyTapsForget(&taps, window);
    platformDeleteGLContext(window);
    SDL_DestroyWindow(window->sdlWindow);
    if (currentWindow == window) currentWindow = nullptr;
    signalClosePosted = false;  // a close still queued went with the window: the next one takes it
    delete window;
    SDL_EnableScreenSaver();
}

void platformSetWindowUserData(PlatformWindow* window, void* data) {
    if (window) window->userData = data;
}

void* platformGetWindowUserData(PlatformWindow* window) {
    return window ? window->userData : nullptr;
}

int platformCreateGLContext(PlatformWindow* window, int colourBits, int depthBits) {
    if (!window) return 0;
    setGlAttributes(colourBits, depthBits);
    if (!roomForSoftwareGl()) return 0;
    window->glContext = SDL_GL_CreateContext(window->sdlWindow);
    if (!window->glContext) {
        std::fprintf(stderr, "merivanth: no OpenGL context (%s)\n", SDL_GetError());
        return 0;
    }
    return 1;
}

int platformMakeCurrent(PlatformWindow* window) {
    if (!window || !window->glContext) return 0;
    if (SDL_GL_MakeCurrent(window->sdlWindow, window->glContext) != 0) return 0;
    surfaceContextReady(window->sdlWindow);
    return 1;
}

void platformReleaseCurrent() {
    if (!videoReady) return;
    if (SDL_GL_GetCurrentContext()) surfaceContextEnding();
    SDL_GL_MakeCurrent(nullptr, nullptr);
}

void platformDeleteGLContext(PlatformWindow* window) {
    if (!window || !window->glContext) return;
    if (SDL_GL_GetCurrentContext() == window->glContext) {
        surfaceContextEnding();
        SDL_GL_MakeCurrent(nullptr, nullptr);
    }
    SDL_GL_DeleteContext(window->glContext);
    window->glContext = nullptr;
}

void platformSetVsync(bool on) {
    if (!videoReady) return;
    // Adaptive sync first, then plain; a driver that has neither runs free.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

int platformSwapRate(PlatformWindow* window) {
    if (platformSimulatedDisplayHz() > 0) return platformSimulatedDisplayHz();
    if (!window || !videoReady) return 0;
    int interval = SDL_GL_GetSwapInterval();
    if (interval == 0) return 0;
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(window->sdlWindow);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) mode.refresh_rate = 0;
    return swapRateOf(mode.refresh_rate, interval);
}

void platformShowWindow(PlatformWindow* window) {
    if (!window) return;
    SDL_ShowWindow(window->sdlWindow);
    postSize(window, SIZE_RESTORED);
}

void platformSwapBuffers(PlatformWindow* window) {
    if (window) SDL_GL_SwapWindow(window->sdlWindow);
    platformAdvanceVirtualFrame();
}

void platformClientSize(PlatformWindow* window, int* width, int* height) {
    *width = 0;
    *height = 0;
    if (window) SDL_GL_GetDrawableSize(window->sdlWindow, width, height);
}

// A window shows the scenes at the size it was made with, whatever its size now.
bool platformViewFollowsWindow() { return false; }

int platformPeekMessage(PlatformMessage* message) {
    if (keyTapsTakeDue(&taps, message)) return 1;
    drainSdlEvents();
    while (!queue.empty()) {
        *message = queue.front();
        queue.pop_front();
        if (keyTapsLetThrough(&taps, *message)) return 1;
    }
    keyTapsTurnEnds(&taps);
    return 0;
}

void platformWaitMessage() {
    drainSdlEvents();
    if (!queue.empty() || keyTapsWaiting(taps) || !videoReady) return;
    // In slices, so that a quit signal is seen while nothing else happens.
    SDL_Event event;
    while (!quitSignalPending()) {
        if (SDL_WaitEventTimeout(&event, 100)) {
            translate(event);
            return;
        }
    }
    drainSdlEvents();
}

void platformPostMessage(PlatformWindow* window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    queue.push_back(PlatformMessage{window, message, wParam, lParam});
}

intptr_t platformDispatchMessage(const PlatformMessage& message) {
    if (!message.window || !message.window->proc) return 0;
    return message.window->proc(message.window, message.message, message.wParam, message.lParam);
}

intptr_t platformDefWindowProc(PlatformWindow*, uint32_t, uintptr_t, intptr_t) { return 0; }

void platformWatchQuitSignals() { watchQuitSignals(); }

int platformQuitSignal() { return quitSignalCaught(); }
