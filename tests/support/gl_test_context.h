// A real GL context for tests that draw: a hidden 800 x 600 window on SDL's offscreen driver.
#pragma once

#include <vector>

struct PlatformWindow;

class GlTestContext {
public:
    GlTestContext(int width = 800, int height = 600);
    virtual ~GlTestContext();
    bool ok() const { return window != nullptr; }
    PlatformWindow* window = nullptr;
};

// What the scenes' tests draw over: a black clear and the depth test as the frames have them.
void setSceneTestGlState();

// The RGB pixels of a rectangle of the frame being drawn, bottom row first, rows packed.
std::vector<unsigned char> readFrameRgb(int x = 0, int y = 0, int width = 800, int height = 600);
