// The demo's conductor: start-up sequence, clock, frame dispatch by the scene table, and the
// process-wide values the scenes read.
#pragma once

#include <cstdint>

#include "demo/demo_window.h"
#include "platform/gl.h"
#include "services/demo_clock.h"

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

// 1 when every step succeeded; 0 when one failed, after its box: the steps after it are not run.
int startDemo(WindowState* state, KeyState* keys);
// The start-up again in the same window and GL context, with the archive as it was unpacked: for
// a new pass after resetDemoState. 1, or 0 after the box of the step that failed.
int startDemoAgain(WindowState* state, KeyState* keys);
// With true, the end of the credits ends the pass (timeline.passEnded) instead of the run.
void setLoopAfterCredits(bool loop);
// The GL state a start-up leaves for the frames (depth, shading, material, light zero), for a
// context of another thread to start from the same.
void setStartupGlState();
void updateClockAndKeys(int32_t milliseconds);
void drawDemoFrame();
void stopDemo();

// The scene that the given demo time belongs to, as an index into the scene table.
enum SceneIndex {
    SCENE_COUNTDOWN,
    SCENE_LOGO,
    SCENE_PRESENTS,
    SCENE_CHAOS,
    SCENE_WORDS,
    SCENE_TITLE,
    SCENE_DUEL,
    SCENE_CREDITS,
    SCENE_COUNT
};
SceneIndex sceneAt(float time);
const char* sceneName(SceneIndex scene);
