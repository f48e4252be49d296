// The duel's clock and its six phases; the walk and the picture are in duel_walk.cpp and
// duel_draw.cpp.
#include "scenes/duel.h"

#include "services/sounds.h"
#include "services/demo_clock.h"
#include "scenes/duel_setup.h"
#include "scenes/scenes.h"

float duelClock = 0.0f;
Vector3 cameraPosition(15.0, -5.0, 0.0);
Vector3 walkOrigin;
Vector3 walkOffset;
float cameraYaw = 0.0f;
float cameraPitch = 0.0f;
double previousBob = 0.0;
bool spellPlayed = false;
bool gruntPlayed = false;
bool burstPlayed = false;
float fieldOfView = 45.0f;
float skyBrightness = 1.0f;
double twinGlowSize = 0.0;
double flashSize = 0.0;
double yellowGlowSize = 0.7;

bool twinGlowVisible = false;
bool yellowGlowVisible = false;
bool flashVisible = false;
float twinGlowColour[3] = {0.0f, 0.0f, 0.0f};

namespace {

void showTwinGlow(float red) {
    twinGlowVisible = true;
    twinGlowColour[0] = red;
    twinGlowColour[1] = 0.1f;
    twinGlowColour[2] = 0.1f;
}

void walkIn(float dt) {
    walkOrigin = Vector3(15.0, -6.0, 0.0);
    walkDuelCamera(dt, 0.9, cameraYaw * piFloat / 180.0f - piFloat / 2.0f, 1);
}

void lookLeft(float t) {
    if (cameraYaw < 90.0f) {
        cameraYaw += 0.8f;
        walkOrigin = cameraPosition;
    } else {
        cameraYaw = 90.0f;
    }
    if (!gruntPlayed && t > 17.2f) {
        playSoundFile("grunt.wav");
        gruntPlayed = true;
    }
}

void turnRight() {
    if (cameraYaw > -75.0f) {
        cameraYaw -= 10.0f;
    } else {
        cameraYaw = -75.0f;
    }
    walkOffset = Vector3(0.0, 0.0, 0.0);
}

void walkOn(float t, float dt) {
    if (!spellPlayed && t > 23.1f) {
        playSoundFile("spell.wav");
        spellPlayed = true;
    }
    walkDuelCamera(dt, 1.0, piFloat * 135.0f / 180.0f - piFloat / 2.0f, 4);
    if (cameraYaw < 0.0f) {
        cameraYaw += 0.2f;
    } else {
        cameraYaw = 0.0f;
    }
}

void stepPieces(float dt) {
    stepBouncingBodies(burstWallPieces, burstWallMeshCount, dt);
    stepBouncingBodies(burstDoorPieces, burstDoorMeshCount, dt);
}

void burst(float t, float dt) {
    if (!burstPlayed) {
        playSoundFile("Explode.wav");
        burstPlayed = true;
    }
    if (t > 28.6f && t < 29.7f) {
        // Slow motion: the camera drifts back while the pieces move at an eighth of their speed.
        if (cameraPitch < 25.0f) cameraPitch += 6.0f * dt;
        cameraPosition.x += 0.5 * dt;
        cameraPosition.y -= 0.75 * dt;
        stepPieces(dt * 0.125f);
    } else if (t < 32.2f) {
        if (t > 29.0f && t < 30.7f) {
            if (cameraPitch < 15.0f) cameraPitch += 90.0f * dt;
            cameraPosition.x += 3.5 * dt;
            cameraPosition.y -= 4.5 * dt;
        }
        stepPieces(dt);
    } else if (t < 34.2f) {
        if (cameraPitch > 0.0f) cameraPitch -= 30.0f * dt;
        if (cameraYaw > -22.0f) cameraYaw -= 48.0f * dt;
    } else if (t < 42.2f) {
        if (skyBrightness > 0.02f) skyBrightness -= 0.002f;
        showTwinGlow(0.7f);
        if (twinGlowSize < 0.05) {
            twinGlowSize += 0.05 * dt;
        } else {
            twinGlowSize = 0.05;
        }
    } else {
        showTwinGlow(0.7f);
        if (fieldOfView > 8.0f) fieldOfView -= 0.5f;
    }
}

void answer(float t, float dt) {
    if (!(t > 45.2f)) return;
    showTwinGlow(1.0f);
    twinGlowSize = 0.08f;
    if (!(t > 45.4f)) return;
    if (fieldOfView < 30.0f) {
        fieldOfView += 2.5f;
    } else {
        fieldOfView = 30.0f;
    }
    if (t > 51.2f && t < 55.2f) yellowGlowVisible = true;
    if (t > 55.2f && t < 65.2f) {
        if (skyBrightness < 1.0f) skyBrightness += 0.02f;
        for (int32_t i = 0; i < kingMeshCount; i++) kingMeshes[i]->translate(Vector3(-0.05, 0.0, 0.0));
    }
    if (t > 55.2f) twinGlowVisible = false;
    if (t > 49.2f && t < 50.4f) {
        flashVisible = true;
        flashSize += 1.3 * dt;
    }
}

}  // namespace

void playDuel(float dt) {
    duelClock += dt;
    const float t = duelClock;
    twinGlowVisible = false;
    yellowGlowVisible = false;
    flashVisible = false;

    if (t < 14.2f) {
        walkIn(dt);
    } else if (t < 18.2f) {
        lookLeft(t);
    } else if (t < 20.2f) {
        turnRight();
    } else if (t < 28.2f) {
        walkOn(t, dt);
    } else if (t < 45.2f) {
        burst(t, dt);
    } else {
        answer(t, dt);
    }
    drawDuelFrame(t);
}

void drawDuel(float dt) { playDuel(dt); }
