// The start-up sequence, the clock and the frame step that picks the scene of each frame.
#include "demo/timeline.h"

#include <cmath>

#include "services/archive.h"
#include "services/picture_preload.h"
#include "demo/quit_reason.h"
#include "demo/warm_up.h"
#include "demo/work_ahead.h"
#include "services/text.h"
#include "services/textures.h"
#include "ebody/elastic_loader.h"
#include "particles/particle_fields.h"
#include "scenes/duel_setup.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "scenes/scene_texts.h"
#include "scenes/scenes.h"
#include "scenes/title_and_credits.h"

namespace {

// Found once, at the first start-up, so that later start-ups (after F1) open the same file
// although the current directory has moved to the unpacked files.
std::string archivePath;
bool loopAfterCredits = false;

void setInitialGlState() {
    glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
    glClearDepth(1.0);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
    glShadeModel(GL_SMOOTH);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glDisable(GL_CULL_FACE);
}

void setMaterialAndLightZero() {
    const GLfloat specular[] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat position[] = {5.0f, 4.0f, 1.0f, 1.0f};
    const GLfloat ambient[] = {0.3f, 0.3f, 0.3f, 1.0f};
    const GLfloat modelAmbient[] = {0.2f, 0.2f, 0.2f, 1.0f};
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glMaterialf(GL_FRONT, GL_SHININESS, 100.0f);
    glEnable(GL_LIGHTING);
    glLightfv(GL_LIGHT0, GL_POSITION, position);  // the model-view matrix is the identity here
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glEnable(GL_LIGHT0);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, modelAmbient);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glDisable(GL_LIGHTING);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
}

// The duel's light, set once per process under whatever model-view matrix the last frame left.
void setUpLightOne() {
    const GLfloat ambient[] = {0.2f, 0.2f, 0.2f, 0.2f};
    const GLfloat diffuse[] = {0.7f, 0.7f, 0.7f, 1.0f};
    const GLfloat position[] = {5.0f, 4.0f, 1.0f, 1.0f};
    glLightfv(GL_LIGHT1, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse);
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
            if (!timeline.lightOneReady) setUpLightOne();
            drawDuel(frameDelta);
            break;
        case SCENE_CREDITS:
        case SCENE_COUNT: drawCredits(frameDelta); break;
    }
}

}  // namespace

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
    return scene >= 0 && scene < SCENE_COUNT ? names[scene] : "none";
}

namespace {

// Every step of the start-up after the archive, in order; stops at the first that fails.
int buildDemo() {
    setInitialGlState();
    // The countdown's numbers now; the other scenes' texts during the countdown (warm_up).
    std::vector<std::string> countdownTexts;
    addCountdownTexts(countdownTexts);
    buildOutlineFont(countdownTexts);
    holdOutlineGlyphs(sceneTexts());
    setPiFloat();
    platformSrand(static_cast<unsigned int>(platformCalendarTime()));
    holdTextureUploads(true);  // the countdown draws none: they go up during its first frames
    if (buildLogoShards() != 0 || loadStartupTextures() != 0 || buildParticleFields() != 0) {
        holdTextureUploads(false);
        return 0;
    }
    finishWorkAhead();  // the bodies and the duel's models, if it has them
    if (loadElasticBodies() != 0) {
        holdTextureUploads(false);
        return 0;
    }
    // Made in the last window's context.
    if (demoClock.sharedQuadric) gluDeleteQuadric(demoClock.sharedQuadric);
    demoClock.sharedQuadric = gluNewQuadric();
    int duel = loadDuel();
    holdTextureUploads(false);
    if (duel != 0) return 0;
    setMaterialAndLightZero();
    startWarmUp();
    return 1;
}

}  // namespace

int startDemo(WindowState* state, KeyState* keys) {
    timeline.mainWindow = state;
    timeline.mainKeys = keys;

    if (archivePath.empty()) archivePath = resolveArchivePath("merivanth.dat");
    // A failed step has shown its box; every later one would fail for want of its files.
    int unpacked = unpackArchive(archivePath.c_str());
    // Work ahead read the files of the unpacking ahead: of no use when the start-up has others.
    if (unpacked != 0 || !unpackedAhead()) discardWorkAhead();
    int result = unpacked == 0 ? buildDemo() : 0;
    // Only the first start-up finds the archive as they were read.
    discardPreparedPictures();
    discardWorkAhead();
    return result;
}

int startDemoAgain(WindowState* state, KeyState* keys) {
    timeline.mainWindow = state;
    timeline.mainKeys = keys;
    return buildDemo();
}

void setLoopAfterCredits(bool loop) { loopAfterCredits = loop; }

void setStartupGlState() {
    setInitialGlState();
    setMaterialAndLightZero();
}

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
    if (!timeline.creditsScrollSet) {
        credits.creditsScroll = creditsScrollAtStart;
        timeline.creditsScrollSet = true;
    }
    if (!timeline.clockStarted) {
        // The time spent starting up does not count: demo time 0 is the next frame.
        timeline.clockStarted = true;
        timeline.mainWindow->clockOrigin = platformTickCount();
    } else {
        float frameDelta = demoClock.demoTime - timeline.previousDemoTime;
        dispatchScene(frameDelta);
        timeline.previousDemoTime = demoClock.demoTime;
        glFlush();
    }
    if (static_cast<double>(credits.creditsScroll) > creditsScrollAtEnd) {
        if (loopAfterCredits) {
            timeline.passEnded = true;
        } else {
            noteQuitReason(QUIT_CREDITS);
            quitDemo(timeline.mainWindow);
        }
    }
}

void stopDemo() {}
