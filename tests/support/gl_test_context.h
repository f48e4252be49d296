// A real GL context for tests that draw: a hidden 800 x 600 window on SDL's offscreen driver.
#pragma once

struct PlatformWindow;

class GlTestContext {
public:
    GlTestContext(int width = 800, int height = 600);
    virtual ~GlTestContext();
    bool ok() const { return window != nullptr; }
    PlatformWindow* window = nullptr;
};
