// The demo's window as the rest of the conductor sees it: its record, its keys, and the window
// request (whether another window generation follows, and in which display mode).
#pragma once

#include <cstdint>

#include "platform/window.h"

struct Application {
    const char* className = "OpenGL";
};

// 256 key-down flags indexed by Windows virtual-key code.
struct KeyState {
    int32_t keyDown[256] = {};
};

struct WindowInit {
    Application* application = nullptr;
    const char* title = "Ventana de OpenGL";
    int32_t width = 800;
    int32_t height = 600;
    int32_t bitsPerPixel = 16;
    int32_t fullScreen = 1;
};

struct WindowState {
    KeyState* keys = nullptr;
    PlatformWindow* window = nullptr;
    bool deviceContext = false;  // the window is ready to draw into
    bool glContext = false;
    WindowInit init;
    int32_t visible = 0;
    uint32_t clockOrigin = 0;
};

enum : uint32_t { WM_TOGGLE_MODE = WM_USER + 1 };

// The window request's two values, fields of the run state (RunState::windowRequest) under the
// names the window code has always read them by.
// The create / start / pump / teardown cycle repeats while this is 1.
extern int32_t& keepRunning;
// The display mode for the next window creation; flipped by WM_TOGGLE_MODE.
extern int32_t& fullScreenRequested;
