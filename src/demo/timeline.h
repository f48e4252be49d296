// The demo's conductor: start-up sequence, clock, frame dispatch by the scene table, and the
// process-wide values the scenes read.
#pragma once

#include <cstdint>

#include "demo/demo_window.h"
#include "platform/gl.h"

extern WindowState* mainWindow;
extern KeyState* mainKeys;

extern int32_t elapsedMs;     // milliseconds since the clock origin
extern float demoTime;        // elapsedMs x 0.001, recomputed at the top of every frame step
extern float previousDemoTime;
extern const float sceneStartTimes[8];  // 21, 25, 29, 45, 106, 215, 217, 280
extern bool clockStarted;
extern bool lightOneReady;
extern float creditsScroll;
extern float piFloat;
extern GLUquadric* sharedQuadric;
extern const int32_t explosionFrameCount;
// The scene the last frame step drew (a SceneIndex), or -1 when it drew none.
extern int32_t frameScene;

int startDemo(WindowState* state, KeyState* keys);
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
