// Chaos, order and life: the first three phases by the scene's own clock, then the life helix.
#include "scenes/chaos_order_life.h"

#include <cmath>

#include "services/scene_view.h"
#include "services/text.h"
#include "services/textures.h"
#include "geometry/face_batch.h"
#include "particles/particle_fields.h"
#include "particles/particle_motion.h"
#include "platform/gl.h"
#include "scenes/life_helix.h"
#include "scenes/scene_texts.h"
#include "scenes/scenes.h"

float chaosSceneClock = 0.0f;
float chaosCameraZ = -20.0f;
float wordFlashTime = -5.0f;
int32_t wordFlashFrames = 0;
int32_t wordIndex = 1;
float orderStarted = 0.0f;

int32_t chaosPhase = 0;
const char* chaosWordShown = nullptr;
int32_t chaosParticlesDrawn = 0;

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
    chaosWordShown = word;
}

// Phases 1 and 2 show their words larger than phase 3.
void printEarlyWord(const char* word) { printWord(word, 8.0 / 3.0, 2.0); }
void printLateWord(const char* word) { printWord(word, 4.0, 3.0); }

// A word frame is all the frame does: the time of these frames is lost to the particles.
void drawChaos(float s, float dt, float visible) {
    if (std::floor(s) > wordFlashTime + 4.0f) {
        printEarlyWord(chaosWord);
        if (wordFlashFrames > 2) {
            wordFlashTime += 4.0f;
            wordFlashFrames = 0;
        } else {
            wordFlashFrames += 1;
        }
        return;
    }
    const int32_t count = liveChaosCount();
    stepWander(chaosParticles, count, dt);
    int32_t drawn = 0;
    while (drawn < count && static_cast<float>(drawn) < visible) drawn++;
    drawChaosField(drawn);
}

// Speed 6 about the middle: a circular orbit under the central pull.
void setOrbits() {
    const int32_t count = liveChaosCount();
    for (int32_t i = 0; i < count; i++) {
        RigidBody* body = chaosParticles[i];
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
    if (orderStarted == 0.0f) {
        setOrbits();
        printEarlyWord(orderWord);
        orderStarted = 1.0f;
    }
    wordFlashTime = std::floor(s) - 4.0f;
    const int32_t count = liveChaosCount();
    stepCentralPull(chaosParticles, count, dt);
    drawChaosField(count);
}

void drawWords(float s, float dt) {
    if (s > wordFlashTime) {
        wordFlashTime = s - 0.1f;
        // Past the third word the frame is still a word frame, with nothing on it.
        printLateWord(wordIndex >= 1 && wordIndex <= 3 ? lateWords[wordIndex - 1] : "");
        if (wordFlashFrames > 1) {
            wordFlashTime += 2.4f;
            wordIndex += 1;
            wordFlashFrames = 0;
        } else {
            wordFlashFrames += 1;
        }
        return;
    }
    const int32_t count = liveChaosCount();
    stepRingPull(chaosParticles, count, dt);
    drawChaosField(count);
}

}  // namespace

int32_t liveChaosCount() {
    if (!chaosParticles || chaosParticleCount < 0) return 0;
    return chaosParticleCount;
}

void drawChaosField(int32_t count) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, particleTexture);
    chaosParticlesDrawn = 0;
    beginFaces();
    for (int32_t i = 0; i < count; i++) {
        RigidBody* body = chaosParticles[i];
        if (!body || !body->mesh || body->mesh->faceCount < 1 || !body->mesh->faces[0]) continue;
        PlanarFace* face = body->mesh->faces[0];
        for (int32_t j = 0; j < face->vertexCount; j++) {
            if (face->vertices[j]) face->vertices[j]->z = 0.0;
        }
        body->mesh->centre.z = 0.0;
        sendFace(*face);
        chaosParticlesDrawn++;
    }
    endFaces();
    glDisable(GL_TEXTURE_2D);
}

void drawChaosOrderLife(float dt) {
    computeHelixConstants();
    chaosSceneClock += dt;
    const float s = chaosSceneClock;
    chaosWordShown = nullptr;
    chaosParticlesDrawn = 0;

    applyPerspective(sceneWidth, sceneHeight);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    const float visible = s < 20.0f ? s * 15.0f : 300.0f;
    // The view drops and pulls back once, at the start of the words.
    if (s > 25.0f) {
        if (chaosCameraZ > -40.0f) chaosCameraZ -= 50.0f * dt;
        glTranslatef(0.0f, 0.25f * chaosCameraZ, 0.0f);
    }
    glTranslatef(0.0f, 0.0f, chaosCameraZ);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);

    if (s < 20.0f) {
        chaosPhase = 1;
        drawChaos(s, dt, visible);
    } else if (s < 25.0f) {
        chaosPhase = 2;
        drawOrder(s, dt);
    } else if (s < 30.0f) {
        chaosPhase = 3;
        drawWords(s, dt);
    } else {
        chaosPhase = 4;
        drawLifeHelix(s, dt);
    }
}

void addChaosTexts(std::vector<std::string>& texts) {
    texts.push_back(chaosWord);
    texts.push_back(orderWord);
    for (const char* word : lateWords) texts.push_back(word);
}
