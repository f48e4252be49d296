// The web page's entry points into the demo, for its controls: the scenes as chapters, the time
// shown and the length, pause, a jump, a hidden page, which names in an address are options and
// the sizes a window may have. The page calls them between frames; nothing else does.
#include "demo/core/demo_end.h"
#include "demo/start/options.h"
#include "demo/play/player.h"
#include "demo/core/timeline.h"

namespace {

// The first demo time of a scene: the scene table's starts are where sceneAt changes.
float sceneStart(int scene) {
    if (sceneAt(0.0f) == scene) return 0.0f;
    for (float start : sceneStartTimes) {
        if (sceneAt(start) == scene) return start;
    }
    return -1.0f;
}

}  // namespace

extern "C" {

int merivanthSceneCount() { return SCENE_COUNT; }

const char* merivanthSceneName(int scene) { return sceneName(static_cast<SceneIndex>(scene)); }

float merivanthSceneStart(int scene) { return sceneStart(scene); }

// The wall clock's frames end the credits within a frame of the 60 a second ones.
float merivanthDemoLength() { return demoEndTime(60); }

float merivanthShownTime() { return playerShownTime(); }

int merivanthPaused() { return playerPaused() ? 1 : 0; }

void merivanthTogglePause() { playerAskPauseToggle(); }

void merivanthSeek(float target) { playerAskSeek(target); }

void merivanthPageHidden(int hidden) { playerPageHidden(hidden != 0); }

int merivanthIsOption(const char* word) { return isOptionName(word) ? 1 : 0; }

// The sizes --size takes, for the canvas the page makes.
int merivanthMaxSide() { return static_cast<int>(maxWindowSide); }

double merivanthMaxPixels() { return static_cast<double>(maxWindowPixels); }
}
