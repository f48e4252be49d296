// Window, GL context and message queue, in the terms of the window procedure the demo was written
// for: the same message numbers, the same virtual-key codes, a queue that is peeked, waited on and
// posted to. A backend (SDL today, a native one later) turns its own events into these messages.
#pragma once

#include <cstdint>

// Message numbers and parameters, numbered as on Windows.
enum : uint32_t {
    WM_CREATE = 0x0001,
    WM_SIZE = 0x0005,
    WM_PAINT = 0x000F,
    WM_CLOSE = 0x0010,
    WM_QUIT = 0x0012,
    WM_KEYDOWN = 0x0100,
    WM_KEYUP = 0x0101,
    WM_SYSCOMMAND = 0x0112,
    WM_USER = 0x0400,
};

enum : uintptr_t {
    SIZE_RESTORED = 0,
    SIZE_MINIMIZED = 1,
    SIZE_MAXIMIZED = 2,
    SC_SCREENSAVE = 0xF140,
    SC_MONITORPOWER = 0xF170,
};

// Windows virtual-key codes; letters and digits are their upper-case ASCII codes.
enum : uintptr_t {
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_F1 = 112,
};

struct PlatformWindow;

// Handles a message sent to a window; the result is what the window procedure returns.
using PlatformWindowProc = intptr_t (*)(PlatformWindow* window, uint32_t message, uintptr_t wParam,
                                        intptr_t lParam);

struct PlatformMessage {
    PlatformWindow* window = nullptr;
    uint32_t message = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
};

// What a window looks like. A popup window covers the display in the mode chosen by
// platformSwitchDisplayMode; an overlapped one is a normal framed window.
struct PlatformWindowStyle {
    bool popup = false;
    bool topmost = false;
    // Whether width and height are the client area (true) or the outer frame (false).
    bool clientSize = true;
};

// Starts the video side of the platform. headless selects an offscreen display: real GL, no window
// on screen. Returns 1 on success, 0 (after a line on standard error) when no display is usable.
int platformInitVideo(bool headless);
void platformShutdownVideo();
bool platformIsHeadless();
// Whether platformInitVideo succeeded: without it no window can be made, in any mode.
bool platformVideoReady();

// Switches the display to an exclusive full-screen mode; 1 when it changed, 0 when it cannot.
int platformSwitchDisplayMode(int width, int height, int bitsPerPixel);
void platformRestoreDisplayMode();
void platformShowCursor(bool show);

// Creates a hidden window and sends it WM_CREATE (lParam = createParam) through proc before
// returning, as window creation does on Windows. Null on failure.
PlatformWindow* platformCreateWindow(const char* title, int width, int height,
                                     const PlatformWindowStyle& style, PlatformWindowProc proc,
                                     void* createParam);
void platformDestroyWindow(PlatformWindow* window);

// Per-window user data, the slot the window procedure finds its state in.
void platformSetWindowUserData(PlatformWindow* window, void* data);
void* platformGetWindowUserData(PlatformWindow* window);

// What the next windows' GL back buffers are to have beyond colour and depth: multisampling with
// `samples` per pixel (0: none), and an alpha channel, which lets frames be read back as BGRA
// without a conversion (nothing the demo draws reads it). Set before a window is made. Where the
// GL has no such format, fewer samples are tried, then none, and standard error says so once.
struct PlatformSurfaceRequest {
    virtual ~PlatformSurfaceRequest() = default;
    int samples = 0;
    bool alpha = false;
};
void platformRequestSurface(const PlatformSurfaceRequest& request);
// The samples per pixel the current context draws with: 0 when it does not multisample.
int platformSurfaceSamples();
// After a frame is drawn and before it is read back or shown: where the samples are drawn
// apart from the back buffer (a framebuffer object), resolves them into it; else nothing.
void platformResolveFrame(PlatformWindow* window);

// Chooses a double-buffered RGBA format with the given colour and depth bits and creates the GL
// context (compatibility profile). 1 on success, 0 on failure.
int platformCreateGLContext(PlatformWindow* window, int colourBits, int depthBits);
int platformMakeCurrent(PlatformWindow* window);  // 1 on success
void platformReleaseCurrent();
void platformDeleteGLContext(PlatformWindow* window);

// A second GL context for one other thread to draw with: the current context's pixel format on a
// hidden surface of its own (a surface is current on one thread at a time), sharing the current
// context's textures and display lists. Made on the thread whose context is current, and that
// context stays current there. Null where the backend offers none (the browser) or the GL
// refuses.
struct PlatformSideContext;
PlatformSideContext* platformCreateSideContext();
// On the other thread: makes the side context current there (1), or fails (0).
int platformUseSideContext(PlatformSideContext* side);
// On the other thread, when it is done: the side context is current nowhere.
void platformLeaveSideContext();
// On the thread that made it, once the other has left it.
void platformDeleteSideContext(PlatformSideContext* side);
// Asks for buffer swaps synchronised to the display; ignored where the driver cannot.
void platformSetVsync(bool on);
// How many swaps a second the display lets through: its refresh rate (60 when it does not say)
// divided by the swap interval, or 0 when swaps do not wait for it. A simulated display
// (platformUseSimulatedDisplay) gives its own rate.
int platformSwapRate(PlatformWindow* window);

// Shows the window; the backend then posts WM_SIZE (SIZE_RESTORED, client size in lParam).
void platformShowWindow(PlatformWindow* window);
void platformSwapBuffers(PlatformWindow* window);
void platformClientSize(PlatformWindow* window, int* width, int* height);
// Whether the scenes draw at the client size as WM_SIZE reports it (a page's canvas, whose
// picture is kept at 4:3 by the page), rather than at the size the window was made with.
bool platformViewFollowsWindow();

// A window whose picture the system has lost in part (another window covered it, with no
// compositor to keep it) is sent WM_PAINT, as on Windows; while the demo holds a frame it shows
// it again. Keep reads the frame the last swap showed from the back buffer, where Mesa's swaps
// leave it (they copy it to the window); Show draws it into the back buffer and swaps, without
// moving the virtual clock, and does nothing when no frame of the window's size is kept. Where
// the page keeps its own picture (the browser) these do nothing.
void platformKeepShownFrame(PlatformWindow* window);
void platformShowKeptFrame(PlatformWindow* window);
void platformDropKeptFrame();

// The message queue. Peek removes the first message when there is one (1) and returns 0 when the
// queue is empty; Wait blocks until a message arrives. A turn is the peeks up to the one that
// finds the queue empty: a key's WM_KEYUP that comes in the turn its WM_KEYDOWN came (a tap
// shorter than a frame) is held for the next turn, so that the frame between sees the key down. Window-system events and SIGINT, SIGTERM,
// SIGHUP and SIGQUIT (as WM_CLOSE) join the queue as they are read; on Windows Ctrl-C, Ctrl-Break
// and the console's close do. A quit signal also ends a message box that is open, and no box
// opens after it. From platformWatchQuitSignals on, SIGPIPE is ignored: a write into a closed pipe fails
// like any other.
int platformPeekMessage(PlatformMessage* message);
void platformWaitMessage();
void platformPostMessage(PlatformWindow* window, uint32_t message, uintptr_t wParam, intptr_t lParam);
intptr_t platformDispatchMessage(const PlatformMessage& message);
// Catches the quit signals from now on, as the queue above says (the first call of the program:
// one that came earlier would end it before anything of its own is made). Signals the process
// was started with ignored (nohup's SIGHUP, a background job's SIGINT and SIGQUIT) stay ignored.
// platformInitVideo calls it too.
void platformWatchQuitSignals();
// The number of the first quit signal caught (SIGINT 2, SIGTERM 15, SIGHUP 1, SIGQUIT 3), 0 while
// none has come. Windows gives its console's events these numbers: Ctrl-C 2, Ctrl-Break 3, the
// console closed 1, log-off and shut-down 15.
int platformQuitSignal();
// What a window does with a message its procedure does not handle.
intptr_t platformDefWindowProc(PlatformWindow* window, uint32_t message, uintptr_t wParam,
                               intptr_t lParam);

// The program's loop: calls turn until it returns a value of 0 or more, and returns that. Where
// the platform owns the loop (the browser's frame callbacks) it may return at once instead, and
// the turns run from the platform's callbacks; what follows the run then belongs in the last turn.
int platformRunLoop(int (*turn)(void* data), void* data);

// Packs a client size into lParam as WM_SIZE carries it (low word width, high word height).
inline intptr_t makeSizeParam(int width, int height) {
    return static_cast<intptr_t>((static_cast<uint32_t>(height) & 0xFFFFu) << 16 |
                                 (static_cast<uint32_t>(width) & 0xFFFFu));
}
inline int loWord(intptr_t value) { return static_cast<int>(static_cast<uint32_t>(value) & 0xFFFFu); }
inline int hiWord(intptr_t value) {
    return static_cast<int>((static_cast<uint32_t>(value) >> 16) & 0xFFFFu);
}
