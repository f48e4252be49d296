// The start-up sequence, the clock and the frame step that picks the scene of each frame.
#include "demo/timeline.h"

#include <cmath>

#include "services/archive.h"
#include "services/picture_preload.h"
#include "demo/quit_reason.h"
#include "demo/warm_up.h"
#include "services/text.h"
#include "services/textures.h"
#include "ebody/elastic_loader.h"
#include "particles/particle_fields.h"
#include "scenes/duel_setup.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "scenes/scenes.h"

WindowState* mainWindow = nullptr;
KeyState* mainKeys = nullptr;

int32_t elapsedMs = 0;
float demoTime = 0.0f;
float previousDemoTime = 0.0f;
const float sceneStartTimes[8] = {21.0f, 25.0f, 29.0f, 45.0f, 106.0f, 215.0f, 217.0f, 280.0f};
bool clockStarted = false;
bool lightOneReady = false;
float creditsScroll = 0.0f;
float piFloat = 0.0f;
GLUquadric* sharedQuadric = nullptr;
const int32_t explosionFrameCount = 20;
int32_t frameScene = -1;

namespace {

bool creditsScrollSet = false;
// Found once, at the first start-up, so that later start-ups (after F1) open the same file
// although the current directory has moved to the unpacked files.
std::string archivePath;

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
    lightOneReady = true;
}

void dispatchScene(float frameDelta) {
    SceneIndex scene = sceneAt(demoTime);
    frameScene = scene;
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
            if (!lightOneReady) setUpLightOne();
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

int startDemo(WindowState* state, KeyState* keys) {
    mainWindow = state;
    mainKeys = keys;

    if (archivePath.empty()) archivePath = resolveArchivePath("merivanth.dat");
    unpackArchive(archivePath.c_str());

    setInitialGlState();
    buildOutlineFont();
    piFloat = static_cast<float>(4.0 * std::atan2(1.0, 1.0));
    platformSrand(static_cast<unsigned int>(platformCalendarTime()));
    buildLogoShards();
    holdTextureUploads(true);  // the countdown draws none: they go up during its first frames
    loadStartupTextures();
    buildParticleFields();
    loadElasticBodies();
    if (sharedQuadric) gluDeleteQuadric(sharedQuadric);  // made in the last window's context
    sharedQuadric = gluNewQuadric();
    loadDuel();
    holdTextureUploads(false);
    setMaterialAndLightZero();
    startWarmUp();
    discardPreparedPictures();  // only the first start-up finds the archive as they were read
    return 1;
}

void updateClockAndKeys(int32_t milliseconds) {
    if (mainKeys->keyDown[VK_ESCAPE] == 1) {
        noteQuitReason(QUIT_ESCAPE);
        quitDemo(mainWindow);
    }
    if (mainKeys->keyDown[VK_F1] == 1) requestModeToggle(mainWindow);
    elapsedMs = milliseconds;
}

void drawDemoFrame() {
    demoTime = static_cast<float>(elapsedMs) * 0.001f;
    frameScene = -1;
    if (!creditsScrollSet) {
        creditsScroll = -3.85f;
        creditsScrollSet = true;
    }
    if (!clockStarted) {
        // The time spent starting up does not count: demo time 0 is the next frame.
        clockStarted = true;
        mainWindow->clockOrigin = platformTickCount();
    } else {
        float frameDelta = demoTime - previousDemoTime;
        dispatchScene(frameDelta);
        previousDemoTime = demoTime;
        glFlush();
    }
    if (static_cast<double>(creditsScroll) > 10.85) {
        noteQuitReason(QUIT_CREDITS);
        quitDemo(mainWindow);
    }
}

void stopDemo() {}
