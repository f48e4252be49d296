// The frame step: the clock and the keys it reads, the scene table and the dispatch of each frame
// to the scene its demo time belongs to.
#pragma once

#include <cstdint>

#include "demo/core/scene_index.h"
#include "demo/core/window_state.h"
#include "platform/gl.h"
#include "services/demo_clock.h"
#include "services/scene_view.h"

// The frame step's own values. The latches, creditsScroll's first set-up and previousDemoTime are
// the process's: a second start-up (F1) keeps them; resetDemoState puts them back.
struct TimelineState {
    WindowState* mainWindow = nullptr;
    KeyState* mainKeys = nullptr;

    float previousDemoTime = 0.0f;
    bool clockStarted = false;
    bool lightOneReady = false;
    // The scene the last frame step drew (a SceneIndex), or -1 when it drew none.
    int32_t frameScene = -1;
    bool creditsScrollSet = false;
    // With --loop, set by the frame that ends the credits instead of quitting.
    bool passEnded = false;
};
extern TimelineState& timeline;  // kept by the conductor, which resets it

void updateClockAndKeys(int32_t milliseconds);
void drawDemoFrame();

SceneIndex sceneAt(float time);
const char* sceneName(SceneIndex scene);
