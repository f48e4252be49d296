// Chaos, order and life: the first three phases by the scene's own clock, then the life helix.
#include "scenes/chaos_order_life.h"

#include <cmath>

#include "services/scene_view.h"
#include "services/text.h"
#include "particles/particle_fields.h"
#include "particles/particle_motion.h"
#include "platform/gl.h"
#include "scenes/chaos_field.h"
#include "scenes/life_helix.h"
#include "scenes/scene_texts.h"
#include "scenes/scenes.h"

namespace {

const char* const chaosWord = "CHAOS";
const char* const orderWord = "ORDER";
const char* const lateWords[] = {"CHAOS", "MAKES", "LIFE"};

// An orthographic view of the given half sizes, the word white and a little below the middle.
// Untextured: the scene may open with a picture still bound, whose texel under the last texture
// coordinate would print the word black. The printer leaves the model-view matrix advanced by
// the word's width.
void printWord(const char* word, double halfWidth, double halfHeight) {
    glDisable(GL_TEXTURE_2D);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double w = halfWidth * sceneWidening();
    glOrtho(-w, w, -halfHeight, halfHeight, -halfHeight, halfHeight);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0.0f, -0.2f, 0.0f);
    glColor3f(1.0f, 1.0f, 1.0f);
    printCentred(0.0f, 0.0f, "%s", word);
    chaosOrderLife.chaosWordShown = word;
}

// Phases 1 and 2 show their words larger than phase 3.
void printEarlyWord(const char* word) { printWord(word, 8.0 / 3.0, 2.0); }
void printLateWord(const char* word) { printWord(word, 4.0, 3.0); }

// Counts one frame of a flashed word, which stays up for wordFrames frames; after the last of
// them the next flash comes period seconds later. True on that last frame.
bool flashWordFrame(int32_t wordFrames, float period) {
    if (chaosOrderLife.wordFlashFrames + 1 < wordFrames) {
        chaosOrderLife.wordFlashFrames += 1;
        return false;
    }
    chaosOrderLife.wordFlashTime += period;
    chaosOrderLife.wordFlashFrames = 0;
    return true;
}

// A word frame is all the frame does: the time of these frames is lost to the particles.
void drawChaos(float s, float dt, float visible) {
    if (std::floor(s) > chaosOrderLife.wordFlashTime + 4.0f) {
        printEarlyWord(chaosWord);
        flashWordFrame(4, 4.0f);
        return;
    }
    const int32_t count = liveChaosCount();
    stepWander(particleFields.chaosParticles, count, dt);
    int32_t drawn = 0;
    while (drawn < count && static_cast<float>(drawn) < visible) drawn++;
    chaosOrderLife.chaosParticlesDrawn = drawChaosField(drawn);
}

// Speed 6 about the middle: a circular orbit under the central pull.
void setOrbits() {
    const int32_t count = liveChaosCount();
    for (int32_t i = 0; i < count; i++) {
        RigidBody* body = particleFields.chaosParticles[i];
        if (!body || !body->mesh) continue;
        Vector3 c = body->mesh->centre;
        float cx = static_cast<float>(c.x);
        float cy = static_cast<float>(c.y);
        float rho = static_cast<float>(c.length());
        float k = rho > 0.00001f ? 6.0f / rho : 0.1f;
        body->velocity = Vector3(-k * cy, k * cx, 0.0);
    }
}

// On its first frame the particles are drawn in the word's view, over "ORDER".
void drawOrder(float s, float dt) {
    if (chaosOrderLife.orderStarted == 0.0f) {
        setOrbits();
        printEarlyWord(orderWord);
        chaosOrderLife.orderStarted = 1.0f;
    }
    chaosOrderLife.wordFlashTime = std::floor(s) - 4.0f;
    const int32_t count = liveChaosCount();
    stepCentralPull(particleFields.chaosParticles, count, dt);
    chaosOrderLife.chaosParticlesDrawn = drawChaosField(count);
}

void drawWords(float s, float dt) {
    if (s > chaosOrderLife.wordFlashTime) {
        chaosOrderLife.wordFlashTime = s - 0.1f;
        // Past the third word the frame is still a word frame, with nothing on it.
        printLateWord(chaosOrderLife.wordIndex >= 1 && chaosOrderLife.wordIndex <= 3
                          ? lateWords[chaosOrderLife.wordIndex - 1]
                          : "");
        if (flashWordFrame(3, 2.4f)) chaosOrderLife.wordIndex += 1;
        return;
    }
    const int32_t count = liveChaosCount();
    stepRingPull(particleFields.chaosParticles, count, dt);
    chaosOrderLife.chaosParticlesDrawn = drawChaosField(count);
}

}  // namespace

void drawChaosOrderLife(float dt) {
    computeHelixConstants();
    chaosOrderLife.chaosSceneClock += dt;
    const float s = chaosOrderLife.chaosSceneClock;
    chaosOrderLife.chaosWordShown = nullptr;
    chaosOrderLife.chaosParticlesDrawn = 0;

    applyPerspective(sceneWidth, sceneHeight);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    const float visible = s < 20.0f ? s * 15.0f : 300.0f;
    // The view drops and pulls back once, at the start of the words.
    if (s > 25.0f) {
        if (chaosOrderLife.chaosCameraZ > -40.0f) chaosOrderLife.chaosCameraZ -= 50.0f * dt;
        glTranslatef(0.0f, 0.25f * chaosOrderLife.chaosCameraZ, 0.0f);
    }
    glTranslatef(0.0f, 0.0f, chaosOrderLife.chaosCameraZ);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);

    if (s < 20.0f) {
        chaosOrderLife.chaosPhase = 1;
        drawChaos(s, dt, visible);
    } else if (s < 25.0f) {
        chaosOrderLife.chaosPhase = 2;
        drawOrder(s, dt);
    } else if (s < 30.0f) {
        chaosOrderLife.chaosPhase = 3;
        drawWords(s, dt);
    } else {
        chaosOrderLife.chaosPhase = 4;
        chaosOrderLife.chaosParticlesDrawn = drawLifeHelix(s, dt);
    }
}

void addChaosTexts(std::vector<std::string>& texts) {
    texts.push_back(chaosWord);
    texts.push_back(orderWord);
    for (const char* word : lateWords) texts.push_back(word);
}
