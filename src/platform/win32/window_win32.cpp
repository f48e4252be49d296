// Win32: the window class "OpenGL", the window, the display-mode switch, the pixel format and WGL
// context, and the real message queue. The demo's window procedure is the window's procedure:
// every message reaches it as Windows sends or posts it, with Windows' own numbers.
//   DEPENDENCIES: user32, gdi32, opengl32, winmm (timeBeginPeriod), kernel32.
//   LIMITATIONS: one window at a time, as the demo makes them. --headless draws into a window
//   that is never shown (pixel ownership then depends on the driver; software GL owns them all).
//   POSSIBLE IMPROVEMENTS: raw input for keys; the demo needs only two.
#include "platform/window.h"
#include "platform/clock.h"
#include "platform/common/headless.h"
#include "platform/common/key_taps.h"
#include "platform/common/swap_rate.h"
#include "platform/win32/console_win32.h"
#include "platform/win32/surface_win32.h"
#include "platform/win32/windows_api.h"

#include <atomic>
#include <cstdio>
#include <cstring>

// Runs a single native window with its WGL context and feeds its messages to a caller-supplied
// procedure. Video is initialised first, then a window is created, given a context and made
// current, and teardown goes in reverse. Windows calls nativeWindowProc, which finds the
// PlatformWindow in the window's user-data slot and forwards to its proc; queued messages take the
// same route after platformPeekMessage and platformDispatchMessage. Closes requested by other
// threads go straight to the window, or wait in closePending until a peek finds a window to post
// them to.
struct PlatformWindow {
    HWND hwnd = nullptr;
    HDC dc = nullptr;
    HGLRC glContext = nullptr;
    PlatformWindowProc proc = nullptr;
    void* userData = nullptr;
};

namespace {

const char* const className = "OpenGL";

bool videoReady = false;
bool displaySwitched = false;
bool cursorShown = true;
DWORD demoThread = 0;
PlatformWindow* creatingWindow = nullptr;  // the window whose WM_NCCREATE is on its way
std::atomic<HWND> currentHwnd{nullptr};
std::atomic<bool> closePending{false};  // a console close that came while no window existed
PlatformWindow* currentWindow = nullptr;
KeyTaps taps;

// Sleep wakes on the system timer's tick (often 15.6 ms): a period of 1 ms lets the frames'
// pacing sleep as finely as it counts. Only a program with a window paces frames.
struct TimerPeriod {
    TimerPeriod() { timeBeginPeriod(1); }
    virtual ~TimerPeriod() { timeEndPeriod(1); }
};
const TimerPeriod timerPeriod;

PlatformWindow* windowOf(HWND hwnd) {
    return hwnd ? reinterpret_cast<PlatformWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)) : nullptr;
}

// A message that arrives before WM_NCCREATE has filled the user-data slot finds no PlatformWindow
// and gets the default handling.
LRESULT CALLBACK nativeWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE && creatingWindow) {
        // Stored here rather than after CreateWindowExA returns, so that the procedure can already
        // use the handle while it handles WM_CREATE.
        creatingWindow->hwnd = hwnd;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creatingWindow));
    }
    PlatformWindow* window = windowOf(hwnd);
    if (!window || !window->proc) return DefWindowProcA(hwnd, message, wParam, lParam);
    if (message == WM_CREATE) {
        // Windows passes a CREATESTRUCT in lParam; the procedure is promised the bare createParam
        // instead, so it is unpacked here. A result of -1 makes CreateWindowExA fail.
        auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        return window->proc(window, WM_CREATE, 0, reinterpret_cast<intptr_t>(create->lpCreateParams));
    }
    return window->proc(window, message, wParam, lParam);
}

// Queues the client size instead of calling the procedure directly, so it is handled in the
// message loop. For 640 by 480 the lParam is 0x01E00280: 480 in the high word, 640 in the low one.
void postSize(PlatformWindow* window, uintptr_t kind) {
    int width = 0;
    int height = 0;
    platformClientSize(window, &width, &height);
    platformPostMessage(window, WM_SIZE, kind, makeSizeParam(width, height));
}

// Asks the demo's window to close: WM_CLOSE to the window, or, while there is none, to the next
// window made. Safe from any thread.
void postCloseFromAnyThread() {
    HWND hwnd = currentHwnd;
    // The post can fail if the window is destroyed after its handle was read; the request then
    // falls through to closePending instead of being lost.
    if (hwnd && PostMessageA(hwnd, WM_CLOSE, 0, 0)) return;
    // A message posted to the thread would be lost in a message box's loop: kept for the window.
    closePending = true;
    // WM_NULL asks for nothing; it only wakes a thread blocked in platformWaitMessage, so that its
    // next peek looks at closePending.
    if (demoThread) PostThreadMessageA(demoThread, WM_NULL, 0, 0);
}

BOOL CALLBACK closeIfDialog(HWND hwnd, LPARAM) {
    char name[16] = {};
    // "#32770" is the window class Windows gives its dialogs, message boxes included. A longer
    // class name is cut to fit the buffer and cannot match.
    if (GetClassNameA(hwnd, name, sizeof name) > 0 && std::strcmp(name, "#32770") == 0) {
        PostMessageA(hwnd, WM_CLOSE, 0, 0);
    }
    // TRUE keeps the enumeration going, so every open dialog of the thread is asked to close, not
    // just the first.
    return TRUE;
}

// Posts WM_CLOSE to each dialog the demo's thread has open (a message box). Safe from any thread.
void closeDemoThreadDialogs() {
    if (demoThread) EnumThreadWindows(demoThread, closeIfDialog, 0);
}

}  // namespace

int platformInitVideo(bool headless) {
    if (videoReady) return 1;
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
    windowClass.lpfnWndProc = nativeWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_APPWORKSPACE));
    windowClass.lpszClassName = className;
    if (!RegisterClassExA(&windowClass)) {
        std::fprintf(stderr, "merivanth: the window class could not be registered (error %lu)\n",
                     GetLastError());
        return 0;
    }
    demoThread = GetCurrentThreadId();
    installConsoleCloseHandler(postCloseFromAnyThread, closeDemoThreadDialogs);
    setHeadlessVideo(headless);
    videoReady = true;
    return 1;
}

void platformShutdownVideo() {
    if (videoReady) {
        // Windows refuses to unregister a class while a window of it exists, so the window has to
        // be destroyed before this.
        UnregisterClassA(className, GetModuleHandleA(nullptr));
        videoReady = false;
    }
    noteCleanShutdown();
}

bool platformVideoReady() { return videoReady; }

int platformSwitchDisplayMode(int width, int height, int bitsPerPixel) {
    if (!videoReady) return 0;
    if (platformIsHeadless()) return 1;  // a window never shown takes any mode
    DEVMODEA mode = {};
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
    mode.dmPelsWidth = static_cast<DWORD>(width);
    mode.dmPelsHeight = static_cast<DWORD>(height);
    mode.dmBitsPerPel = static_cast<DWORD>(bitsPerPixel);
    if (ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL) return 0;
    displaySwitched = true;
    return 1;
}

void platformRestoreDisplayMode() {
    if (!displaySwitched) return;
    ChangeDisplaySettingsA(nullptr, 0);
    displaySwitched = false;
}

void platformShowCursor(bool show) {
    // ShowCursor keeps a count: change it only when the state changes.
    if (!videoReady || show == cursorShown) return;
    ShowCursor(show ? TRUE : FALSE);
    cursorShown = show;
}

PlatformWindow* platformCreateWindow(const char* title, int width, int height,
                                     const PlatformWindowStyle& style, PlatformWindowProc proc,
                                     void* createParam) {
    if (!videoReady) return nullptr;
    DWORD windowStyle = WS_OVERLAPPEDWINDOW;
    DWORD extendedStyle = WS_EX_APPWINDOW;
    RECT rect = {0, 0, width, height};
    if (style.popup) {
        windowStyle = WS_POPUP;
        if (style.topmost && !platformIsHeadless()) extendedStyle |= WS_EX_TOPMOST;
    } else if (style.clientSize) {
        AdjustWindowRectEx(&rect, windowStyle, FALSE, extendedStyle);
    }
    auto* window = new PlatformWindow;
    window->proc = proc;
    creatingWindow = window;
    HWND hwnd = CreateWindowExA(extendedStyle, className, title,
                                windowStyle | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0,
                                rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                                GetModuleHandleA(nullptr), createParam);
    creatingWindow = nullptr;
    if (!hwnd) {
        std::fprintf(stderr, "merivanth: the window could not be made (error %lu)\n", GetLastError());
        delete window;
        return nullptr;
    }
    window->dc = GetDC(hwnd);
    if (!window->dc) {
        DestroyWindow(hwnd);
        delete window;
        return nullptr;
    }
    currentWindow = window;
    currentHwnd = hwnd;
    SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED);  // no screen saver meanwhile
    return window;
}

void platformDestroyWindow(PlatformWindow* window) {
    if (!window) return;
    keyTapsForget(&taps, window);
    platformDeleteGLContext(window);
    if (currentWindow == window) {
        currentWindow = nullptr;
        currentHwnd = nullptr;
    }
    ReleaseDC(window->hwnd, window->dc);
    // Destroying the window also drops the messages still queued for it.
    DestroyWindow(window->hwnd);
    delete window;
    SetThreadExecutionState(ES_CONTINUOUS);
}

void platformSetWindowUserData(PlatformWindow* window, void* data) {
    if (window) window->userData = data;
}

void* platformGetWindowUserData(PlatformWindow* window) {
    return window ? window->userData : nullptr;
}

int platformCreateGLContext(PlatformWindow* window, int colourBits, int depthBits) {
    if (!window) return 0;
    PIXELFORMATDESCRIPTOR format = {};
    format.nSize = sizeof format;
    format.nVersion = 1;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = static_cast<BYTE>(colourBits);
    format.cDepthBits = static_cast<BYTE>(depthBits);
    format.cAlphaBits = static_cast<BYTE>(requestedAlphaBits());
    format.iLayerType = PFD_MAIN_PLANE;
    int chosen = chooseSurfaceFormat(window->dc, colourBits, depthBits);
    // A 0 from chooseSurfaceFormat means no multisampled format, and the plain descriptor decides
    // instead.
    if (chosen == 0) chosen = ChoosePixelFormat(window->dc, &format);
    // The index decides the format; the descriptor does not alter it. Windows lets a window's
    // pixel format be set only once, so trying another one takes a new window.
    if (chosen == 0 || !SetPixelFormat(window->dc, chosen, &format)) {
        std::fprintf(stderr, "merivanth: no pixel format (error %lu)\n", GetLastError());
        return 0;
    }
    window->glContext = wglCreateContext(window->dc);
    if (!window->glContext) {
        std::fprintf(stderr, "merivanth: no OpenGL context (error %lu)\n", GetLastError());
        return 0;
    }
    return 1;
}

int platformMakeCurrent(PlatformWindow* window) {
    if (!window || !window->glContext) return 0;
    if (!wglMakeCurrent(window->dc, window->glContext)) return 0;
    surfaceContextReady(window->hwnd);
    return 1;
}

void platformReleaseCurrent() {
    if (wglGetCurrentContext()) surfaceContextEnding();
    wglMakeCurrent(nullptr, nullptr);
}

void platformDeleteGLContext(PlatformWindow* window) {
    if (!window || !window->glContext) return;
    if (wglGetCurrentContext() == window->glContext) {
        surfaceContextEnding();
        wglMakeCurrent(nullptr, nullptr);
    }
    wglDeleteContext(window->glContext);
    window->glContext = nullptr;
}

void platformSetVsync(bool on) {
    using SwapInterval = BOOL(WINAPI*)(int);
    // wglGetProcAddress needs a current context: called before platformMakeCurrent, this finds
    // nothing and leaves the swap interval alone.
    auto swapInterval = reinterpret_cast<SwapInterval>(
        reinterpret_cast<void*>(wglGetProcAddress("wglSwapIntervalEXT")));
    if (swapInterval) swapInterval(on ? 1 : 0);
}

int platformSwapRate(PlatformWindow* window) {
    if (platformSimulatedDisplayHz() > 0) return platformSimulatedDisplayHz();
    if (!window || !window->glContext) return 0;
    // Without the extension the driver's swaps cannot be told to wait, nor asked whether they do:
    // taken as not waiting, so that the pump paces itself.
    using GetSwapInterval = int(WINAPI*)();
    auto getSwapInterval = reinterpret_cast<GetSwapInterval>(
        reinterpret_cast<void*>(wglGetProcAddress("wglGetSwapIntervalEXT")));
    // The interval is that of the current context, so the window's own context should be current
    // when this is asked.
    int interval = getSwapInterval ? getSwapInterval() : 0;
    if (interval == 0) return 0;
    return swapRateOf(GetDeviceCaps(window->dc, VREFRESH), interval);
}

void platformShowWindow(PlatformWindow* window) {
    if (!window) return;
    if (!platformIsHeadless()) {
        ShowWindow(window->hwnd, SW_SHOWNORMAL);
        SetForegroundWindow(window->hwnd);
        SetFocus(window->hwnd);
    }
    postSize(window, SIZE_RESTORED);
}

void platformSwapBuffers(PlatformWindow* window) {
    if (window) SwapBuffers(window->dc);
    // Counts a frame even when window is null, so each call moves the virtual clock on by one.
    platformAdvanceVirtualFrame();
}

void platformClientSize(PlatformWindow* window, int* width, int* height) {
    *width = 0;
    *height = 0;
    RECT client;
    if (!window || !GetClientRect(window->hwnd, &client)) return;
    *width = client.right - client.left;
    *height = client.bottom - client.top;
}

// A window shows the scenes at the size it was made with, whatever its size now.
bool platformViewFollowsWindow() { return false; }

int platformPeekMessage(PlatformMessage* message) {
    if (currentWindow && closePending.exchange(false)) {
        PostMessageA(currentWindow->hwnd, WM_CLOSE, 0, 0);
    }
    if (keyTapsTakeDue(&taps, message)) return 1;
    MSG native;
    while (PeekMessageA(&native, nullptr, 0, 0, PM_REMOVE)) {
        message->window = windowOf(native.hwnd);
        message->message = native.message;
        message->wParam = native.wParam;
        message->lParam = native.lParam;
        if (keyTapsLetThrough(&taps, *message)) return 1;
    }
    keyTapsTurnEnds(&taps);
    return 0;
}

void platformWaitMessage() {
    if (!keyTapsWaiting(taps)) WaitMessage();
}

void platformPostMessage(PlatformWindow* window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    if (window && window->hwnd) {
        PostMessageA(window->hwnd, message, wParam, lParam);
    } else {
        // Without a window the message joins the calling thread's own queue, so only a peek on
        // that same thread will see it.
        PostThreadMessageA(GetCurrentThreadId(), message, wParam, lParam);
    }
}

// The window must still exist when its message is dispatched, since the pointer taken at the peek
// is followed here.
intptr_t platformDispatchMessage(const PlatformMessage& message) {
    if (!message.window) return 0;
    MSG native = {};
    native.hwnd = message.window->hwnd;
    native.message = message.message;
    native.wParam = message.wParam;
    native.lParam = message.lParam;
    return DispatchMessageA(&native);
}

intptr_t platformDefWindowProc(PlatformWindow* window, uint32_t message, uintptr_t wParam,
                               intptr_t lParam) {
    if (!window || !window->hwnd) return 0;
    // The default handling of WM_CLOSE destroys the native window but not the PlatformWindow or
    // its context, so a procedure that leaves teardown to platformDestroyWindow must handle
    // WM_CLOSE itself.
    return DefWindowProcA(window->hwnd, message, wParam, lParam);
}

void platformWatchQuitSignals() { installConsoleCloseHandler(postCloseFromAnyThread, closeDemoThreadDialogs); }

int platformQuitSignal() { return consoleQuitSignal(); }
