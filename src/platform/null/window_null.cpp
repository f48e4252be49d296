// Null: the window side of the contract (platform/window.h) with no display: no window or GL
// context can be made, and the message queue holds only what is posted to it.
//   DEPENDENCIES: the C++ standard library.
//   LIMITATIONS: platformInitVideo fails, after one line on standard error, so a run ends before
//   its first window. No quit signal is caught (the standard library cannot), no display mode
//   changes, no cursor, no side context; a message posted to a window is dispatched to nothing.
#include "platform/window.h"

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>

namespace {

struct NullQueue {
    std::mutex lock;
    std::condition_variable posted;
    std::deque<PlatformMessage> messages;
};

NullQueue queue;
bool headless = false;

}  // namespace

int platformInitVideo(bool headlessRun) {
    headless = headlessRun;
    std::fprintf(stderr, "merivanth: no display on this backend\n");
    return 0;
}

void platformShutdownVideo() {}
bool platformIsHeadless() { return headless; }
bool platformVideoReady() { return false; }

int platformSwitchDisplayMode(int, int, int) { return 0; }
void platformRestoreDisplayMode() {}
void platformShowCursor(bool) {}

PlatformWindow* platformCreateWindow(const char*, int, int, const PlatformWindowStyle&,
                                     PlatformWindowProc, void*) {
    return nullptr;
}
void platformDestroyWindow(PlatformWindow*) {}

void platformSetWindowUserData(PlatformWindow*, void*) {}
void* platformGetWindowUserData(PlatformWindow*) { return nullptr; }

void platformRequestSurface(const PlatformSurfaceRequest&) {}
int platformSurfaceSamples() { return 0; }
void platformResolveFrame(PlatformWindow*) {}

int platformCreateGLContext(PlatformWindow*, int, int) { return 0; }
int platformMakeCurrent(PlatformWindow*) { return 0; }
void platformReleaseCurrent() {}
void platformDeleteGLContext(PlatformWindow*) {}

PlatformSideContext* platformCreateSideContext() { return nullptr; }
int platformUseSideContext(PlatformSideContext*) { return 0; }
void platformLeaveSideContext() {}
void platformDeleteSideContext(PlatformSideContext*) {}

void platformSetVsync(bool) {}
int platformSwapRate(PlatformWindow*) { return 0; }

void platformShowWindow(PlatformWindow*) {}
void platformSwapBuffers(PlatformWindow*) {}
void platformClientSize(PlatformWindow*, int* width, int* height) {
    if (width) *width = 0;
    if (height) *height = 0;
}

bool platformViewFollowsWindow() { return false; }

// No window, so no frame to keep or show again.
void platformKeepShownFrame(PlatformWindow*) {}
void platformShowKeptFrame(PlatformWindow*) {}
void platformDropKeptFrame() {}

int platformPeekMessage(PlatformMessage* message) {
    std::lock_guard<std::mutex> hold(queue.lock);
    if (queue.messages.empty()) return 0;
    *message = queue.messages.front();
    queue.messages.pop_front();
    return 1;
}

void platformWaitMessage() {
    std::unique_lock<std::mutex> hold(queue.lock);
    queue.posted.wait(hold, [] { return !queue.messages.empty(); });
}

void platformPostMessage(PlatformWindow* window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    {
        std::lock_guard<std::mutex> hold(queue.lock);
        queue.messages.push_back({window, message, wParam, lParam});
    }
    queue.posted.notify_one();
}

// No window is ever made, so no procedure is there to call.
intptr_t platformDispatchMessage(const PlatformMessage& message) {
    return platformDefWindowProc(message.window, message.message, message.wParam, message.lParam);
}

int platformQuitSignal() { return 0; }

// No signal is ever watched: the process keeps the system's default actions.
void platformWatchQuitSignals() {}

intptr_t platformDefWindowProc(PlatformWindow*, uint32_t, uintptr_t, intptr_t) { return 0; }

int platformRunLoop(int (*turn)(void* data), void* data) {
    for (;;) {
        int result = turn(data);
        if (result >= 0) return result;
    }
}
