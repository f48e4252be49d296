// The demo's one window: its creation in full screen or windowed, its window procedure and its
// closing.
#pragma once

#include <cstdint>

#include "demo/core/window_state.h"
#include "platform/window.h"
#include "services/scene_view.h"

int registerMainWindowClass(Application* application);
int openDemoWindow(WindowState* state);
int closeDemoWindow(WindowState* state);
int switchDisplayMode(int32_t width, int32_t height, int32_t bitsPerPixel);
intptr_t demoWindowProc(PlatformWindow* window, uint32_t message, uintptr_t wParam, intptr_t lParam);
