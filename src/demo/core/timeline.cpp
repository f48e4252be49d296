// The clock, the keys the frame step reads and the frame step that picks the scene of each frame.
#include "demo/core/timeline.h"

#include "demo/core/quit_reason.h"
#include "demo/core/run_state.h"
#include "platform/clock.h"
#include "scenes/scenes.h"
#include "scenes/title_and_credits.h"

namespace {

// The duel's light, set once per process under whatever model-view matrix the last frame left.
void setUpLightOne() {
    const GLfloat ambient[] = {0.2f, 0.2f, 0.2f, 0.2f};
    const GLfloat diffuse[] = {0.7f, 0.7f, 0.7f, 1.0f};
    const GLfloat position[] = {5.0f, 4.0f, 1.0f, 1.0f};
    glLightfv(GL_LIGHT1, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse);
    // GL transforms the position by the model-view matrix current at this call and keeps the
    // result, so later matrix changes do not move the light.
    glLightfv(GL_LIGHT1, GL_POSITION, position);
    glEnable(GL_LIGHT1);
    glDisable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
    timeline.lightOneReady = true;
}

void dispatchScene(float frameDelta) {
    SceneIndex scene = sceneAt(demoClock.demoTime);
    timeline.frameScene = scene;
    switch (scene) {
        case SCENE_COUNTDOWN: drawCountdown(); break;
        case SCENE_LOGO: drawLogoExplosion(frameDelta); break;
        case SCENE_PRESENTS:
            applyPerspective(sceneWidth, sceneHeight);
            drawPresentsCard(frameDelta);
            break;
        case SCENE_CHAOS:
            glLineWidth(1.0f);
            drawChaosOrderLife(frameDelta);
            break;
        case SCENE_WORDS: drawWordsAndBodies(static_cast<double>(frameDelta)); break;
        case SCENE_TITLE: drawTitleCard(); break;
        case SCENE_DUEL:
            // Lighting is first needed here; the latch keeps later duel frames from placing the
            // light again under another matrix.
            if (!timeline.lightOneReady) setUpLightOne();
            drawDuel(frameDelta);
            break;
        case SCENE_CREDITS:
        // sceneAt never returns SCENE_COUNT; it shares the credits' case so that the switch covers
        // the whole enum.
        case SCENE_COUNT: drawCredits(frameDelta); break;
    }
}

}  // namespace

// Tests the start times in ascending order, and a time equal to a start belongs to the scene that
// begins there. Entry 1 is not a boundary here: the logo runs from entry 0 up to entry 2.
SceneIndex sceneAt(float time) {
    if (time < sceneStartTimes[0]) return SCENE_COUNTDOWN;
    if (time < sceneStartTimes[2]) return SCENE_LOGO;
    if (time < sceneStartTimes[3]) return SCENE_PRESENTS;
    if (time < sceneStartTimes[4]) return SCENE_CHAOS;
    if (time < sceneStartTimes[5]) return SCENE_WORDS;
    if (time < sceneStartTimes[6]) return SCENE_TITLE;
    if (time < sceneStartTimes[7]) return SCENE_DUEL;
    return SCENE_CREDITS;
}

const char* sceneName(SceneIndex scene) {
    static const char* const names[SCENE_COUNT] = {"countdown", "logo",  "presents", "chaos",
                                                   "words",     "title", "duel",     "credits"};
    // The range check lets callers pass the -1 that frameScene holds when nothing was drawn.
    return scene >= 0 && scene < SCENE_COUNT ? names[scene] : "none";
}

// Stores the milliseconds that drawDemoFrame then converts to demo time, so it has to run first
// for a frame to use the new time. While Escape stays down every call quits again, but the first
// reason noted stands.
void updateClockAndKeys(int32_t milliseconds) {
    if (timeline.mainKeys->keyDown[VK_ESCAPE] == 1) {
        noteQuitReason(QUIT_ESCAPE);
        quitDemo(timeline.mainWindow);
    }
    if (timeline.mainKeys->keyDown[VK_F1] == 1) requestModeToggle(timeline.mainWindow);
    demoClock.elapsedMs = milliseconds;
}

void drawDemoFrame() {
    demoClock.demoTime = static_cast<float>(demoClock.elapsedMs) * 0.001f;
    timeline.frameScene = -1;
    // Done before the first frame's end test below, which reads the scroll long before the credits
    // are drawn.
    if (!timeline.creditsScrollSet) {
        credits.creditsScroll = creditsScrollAtStart;
        timeline.creditsScrollSet = true;
    }
    if (!timeline.clockStarted) {
        // The time spent starting up does not count: demo time 0 is the next frame.
        timeline.clockStarted = true;
        // This call draws no scene and leaves frameScene at -1.
        timeline.mainWindow->clockOrigin = platformTickCount();
    } else {
        float frameDelta = demoClock.demoTime - timeline.previousDemoTime;
        dispatchScene(frameDelta);
        timeline.previousDemoTime = demoClock.demoTime;
        glFlush();
    }
    // Tested after the drawing, so the frame that carries the scroll past the end is still drawn.
    if (static_cast<double>(credits.creditsScroll) > creditsScrollAtEnd) {
        if (runState().loopAfterCredits) {
            timeline.passEnded = true;
        } else {
            noteQuitReason(QUIT_CREDITS);
            quitDemo(timeline.mainWindow);
        }
    }
}

