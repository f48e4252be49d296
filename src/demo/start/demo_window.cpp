// The demo's one window: creation in full screen or windowed, and the window procedure that
// records keys and size.
#include "demo/start/demo_window.h"

#include "demo/core/quit_reason.h"
#include "demo/start/shader_warm_thread.h"
#include "platform/clock.h"
#include "platform/gl.h"
#include "platform/message_box.h"

namespace {

const char* registeredClass = nullptr;

void showError(const char* text) { platformMessageBox(text, "Error", MB_OK | MB_ICONEXCLAMATION); }

}  // namespace

// Returns 1, or 0 after an error box when the application or its class name is null.
int registerMainWindowClass(Application* application) {
    // The platform layer has one window class, the demo's; registering only names it.
    if (!application || !application->className) {
        showError("RegisterClassEx Failed!");
        return 0;
    }
    registeredClass = application->className;
    return 1;
}

int switchDisplayMode(int32_t width, int32_t height, int32_t bitsPerPixel) {
    return platformSwitchDisplayMode(width, height, bitsPerPixel);
}

// Works in a fixed order: display mode, window, GL context, making it current, showing. A step
// that fails undoes the window and context made before it, in reverse, clears their fields in the
// state and returns 0. A switched display mode is not undone here; closeDemoWindow does that even
// when there is no window.
int openDemoWindow(WindowState* state) {
    WindowInit& init = state->init;
    PlatformWindowStyle style;
    style.clientSize = true;
    if (init.fullScreen == 1) {
        if (switchDisplayMode(init.width, init.height, init.bitsPerPixel)) {
            platformShowCursor(false);
            style.popup = true;
            style.topmost = true;
        } else {
            showError("Mode Switch Failed.\nRunning In Windowed Mode.");
            // init refers to the state's own settings, so closeDemoWindow sees the 0 too and does
            // not restore a mode that was never switched.
            init.fullScreen = 0;
            style.clientSize = false;  // the rectangle is not adjusted for the frame
        }
    }

    // The state travels as the creation parameter: WM_CREATE receives it in lParam and keeps it as
    // the window's user data for the messages after it.
    state->window = platformCreateWindow(init.title, init.width, init.height, style, demoWindowProc,
                                         state);
    if (!state->window) return 0;
    state->deviceContext = true;

    if (!platformCreateGLContext(state->window, init.bitsPerPixel, 16)) {
        state->deviceContext = false;
        platformDestroyWindow(state->window);
        state->window = nullptr;
        return 0;
    }
    state->glContext = true;

    if (!platformMakeCurrent(state->window)) {
        platformDeleteGLContext(state->window);
        state->glContext = false;
        state->deviceContext = false;
        platformDestroyWindow(state->window);
        state->window = nullptr;
        return 0;
    }
    // Some effects count frames, so keep to the display's rate; the virtual clock runs free.
    platformSetVsync(!platformClockIsVirtual());

    platformShowWindow(state->window);
    state->visible = 1;
    applyPerspective(init.width, init.height);
    // A key held while an earlier window closed may never send its release here, and would
    // otherwise count as down.
    for (int32_t& flag : state->keys->keyDown) flag = 0;
    // Replaces the origin taken at WM_CREATE, so the time spent making the context is left out.
    state->clockOrigin = platformTickCount();
    return 1;
}

// Takes things down in the reverse of their making; the flags in the state let it skip what was
// never made.
int closeDemoWindow(WindowState* state) {
    if (state->window) {
        // The warm-up's own context shares this one's textures.
        finishShaderWarmThread();
        if (state->deviceContext) {
            platformReleaseCurrent();
            if (state->glContext) {
                platformDeleteGLContext(state->window);
                state->glContext = false;
            }
            state->deviceContext = false;
        }
        platformDestroyWindow(state->window);
        state->window = nullptr;
    }
    // Relies on init.fullScreen still holding the mode the window was opened with: changed before
    // this call, the display mode and cursor would be left wrong.
    if (state->init.fullScreen == 1) {
        platformRestoreDisplayMode();
        platformShowCursor(true);
    }
    return 1;
}

// Returning 0 ends a message here, while break hands it on to default processing. Until WM_CREATE
// has stored the state, size and key messages find it null and take the default way.
intptr_t demoWindowProc(PlatformWindow* window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    auto* state = static_cast<WindowState*>(platformGetWindowUserData(window));
    switch (message) {
        case WM_CREATE:
            state = reinterpret_cast<WindowState*>(lParam);
            platformSetWindowUserData(window, state);
            if (state) state->clockOrigin = platformTickCount();
            return 0;
        case WM_SIZE:
            if (!state) break;
            if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED) {
                state->visible = 1;
                // The width is in the low word and the height in the high one: 39322400 is 600 *
                // 65536 + 800, so 800x600. The scene size changes only if the view follows the
                // window, the perspective in either case.
                if (platformViewFollowsWindow()) {
                    sceneWidth = loWord(lParam);
                    sceneHeight = hiWord(lParam);
                }
                applyPerspective(loWord(lParam), hiWord(lParam));
                return 0;
            }
            if (wParam == SIZE_MINIMIZED) {
                state->visible = 0;
                return 0;
            }
            break;
        case WM_CLOSE:
            noteQuitReason(QUIT_CLOSE);
            // Default processing would destroy the window at once; returning 0 leaves that to
            // closeDemoWindow.
            quitDemo(state);
            return 0;
        case WM_KEYDOWN:
        case WM_KEYUP:
            // The key code is the index into keyDown, so larger values must not reach it.
            if (!state || wParam > 255) break;
            state->keys->keyDown[wParam] = message == WM_KEYDOWN ? 1 : 0;
            return 0;
        case WM_PAINT:
            // A pause draws nothing: the frame it holds is shown again (then default processing,
            // which on Windows marks the window painted).
            platformShowKeptFrame(window);
            break;
        case WM_SYSCOMMAND:
            if (wParam == SC_SCREENSAVE || wParam == SC_MONITORPOWER) return 0;
            break;
        case WM_TOGGLE_MODE:
            // Turns 1 into 0 and anything else into 1. The window keeps its mode here; only the
            // request is recorded and WM_QUIT posted.
            fullScreenRequested = fullScreenRequested != 1 ? 1 : 0;
            platformPostMessage(window, WM_QUIT, 0, 0);
            break;
        default:
            break;
    }
    return platformDefWindowProc(window, message, wParam, lParam);
}
