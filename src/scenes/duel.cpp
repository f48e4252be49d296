// The duel's clock and its six phases; the walk and the picture are in duel_walk.cpp and
// duel_draw.cpp.
#include "scenes/duel.h"

#include "services/sounds.h"
#include "services/demo_clock.h"
#include "scenes/duel_setup.h"
#include "scenes/scenes.h"

namespace {

// playDuel hides the glow at the start of each frame, so a phase has to call this on every frame
// that should show it.
void showTwinGlow(float red) {
    duel.twinGlowVisible = true;
    duel.twinGlowColour[0] = red;
    duel.twinGlowColour[1] = 0.1f;
    duel.twinGlowColour[2] = 0.1f;
}

void walkIn(float dt) {
    duel.walkOrigin = Vector3(15.0, -6.0, 0.0);
    // Yaw is in degrees and the heading in radians, a quarter turn behind it: a yaw of 135 gives
    // pi/4.
    walkDuelCamera(dt, 0.9, duel.cameraYaw * demoClock.piFloat / 180.0f - demoClock.piFloat / 2.0f,
                   1);
}

void lookLeft(float t) {
    // Turns by a fixed step per frame, not by time. The last step may pass 90, and the next frame
    // sets it back exactly.
    if (duel.cameraYaw < 90.0f) {
        duel.cameraYaw += 0.8f;
        duel.walkOrigin = duel.cameraPosition;
    } else {
        duel.cameraYaw = 90.0f;
    }
    if (!duel.gruntPlayed && t > 17.2f) {
        playSoundFile("grunt.wav");
        duel.gruntPlayed = true;
    }
}

void turnRight() {
    // From 90 the yaw drops to -80 in 17 frames, and the frame after settles it at -75.
    if (duel.cameraYaw > -75.0f) {
        duel.cameraYaw -= 10.0f;
    } else {
        duel.cameraYaw = -75.0f;
    }
    duel.walkOffset = Vector3(0.0, 0.0, 0.0);
}

void walkOn(float t, float dt) {
    if (!duel.spellPlayed && t > 23.1f) {
        playSoundFile("spell.wav");
        duel.spellPlayed = true;
    }
    // The heading is fixed at 135 degrees less a quarter turn, so the view can swing back to 0
    // below without changing it.
    walkDuelCamera(dt, 1.0, demoClock.piFloat * 135.0f / 180.0f - demoClock.piFloat / 2.0f, 4);
    if (duel.cameraYaw < 0.0f) {
        duel.cameraYaw += 0.2f;
    } else {
        duel.cameraYaw = 0.0f;
    }
}

void stepPieces(float dt) {
    stepBouncingBodies(duelSetup.burstWallPieces, duelSetup.burstWallMeshCount, dt);
    stepBouncingBodies(duelSetup.burstDoorPieces, duelSetup.burstDoorMeshCount, dt);
}

void burst(float t, float dt) {
    if (!duel.burstPlayed) {
        playSoundFile("Explode.wav");
        duel.burstPlayed = true;
    }
    if (t > 28.6f && t < 29.7f) {
        // Slow motion: the camera drifts back while the pieces move at an eighth of their speed.
        if (duel.cameraPitch < 25.0f) duel.cameraPitch += 6.0f * dt;
        duel.cameraPosition.x += 0.5 * dt;
        duel.cameraPosition.y -= 0.75 * dt;
        stepPieces(dt * 0.125f);
    } else if (t < 32.2f) {
        // The slow-motion branch takes everything up to 29.7 s, so this faster drift really runs
        // from 29.7 to 30.7 s.
        if (t > 29.0f && t < 30.7f) {
            if (duel.cameraPitch < 15.0f) duel.cameraPitch += 90.0f * dt;
            duel.cameraPosition.x += 3.5 * dt;
            duel.cameraPosition.y -= 4.5 * dt;
        }
        stepPieces(dt);
    } else if (t < 34.2f) {
        // From 32.2 s the pieces are no longer stepped and stay where they are while the camera
        // levels out and turns.
        if (duel.cameraPitch > 0.0f) duel.cameraPitch -= 30.0f * dt;
        if (duel.cameraYaw > -22.0f) duel.cameraYaw -= 48.0f * dt;
    } else if (t < 42.2f) {
        if (duel.skyBrightness > 0.02f) duel.skyBrightness -= 0.002f;
        showTwinGlow(0.7f);
        if (duel.twinGlowSize < 0.05) {
            duel.twinGlowSize += 0.05 * dt;
        } else {
            duel.twinGlowSize = 0.05;
        }
    } else {
        showTwinGlow(0.7f);
        if (duel.fieldOfView > 8.0f) duel.fieldOfView -= 0.5f;
    }
}

void answer(float t, float dt) {
    if (!(t > 45.2f)) return;
    showTwinGlow(1.0f);
    duel.twinGlowSize = 0.08f;
    if (!(t > 45.4f)) return;
    // Zooms out much faster than burst zoomed in: from 8 it passes 30 after nine frames, at 30.5,
    // and the tenth sets 30.
    if (duel.fieldOfView < 30.0f) {
        duel.fieldOfView += 2.5f;
    } else {
        duel.fieldOfView = 30.0f;
    }
    if (t > 51.2f && t < 55.2f) duel.yellowGlowVisible = true;
    if (t > 55.2f && t < 65.2f) {
        if (duel.skyBrightness < 1.0f) duel.skyBrightness += 0.02f;
        // The king moves 0.05 per frame, so the distance covered in these ten seconds depends on
        // the frame rate.
        for (int32_t i = 0; i < duelSetup.kingMeshCount; i++) {
            duelSetup.kingMeshes[i]->translate(Vector3(-0.05, 0.0, 0.0));
        }
    }
    // Has to follow showTwinGlow above, which has already switched the glow on for this frame.
    if (t > 55.2f) duel.twinGlowVisible = false;
    if (t > 49.2f && t < 50.4f) {
        duel.flashVisible = true;
        duel.flashSize += 1.3 * dt;
    }
}

}  // namespace

void playDuel(float dt) {
    // The phases follow this summed clock, so one very long frame can step over a phase along with
    // its sounds. Drawing comes last, to show the camera and glows as the phase has just left
    // them.
    duel.duelClock += dt;
    const float t = duel.duelClock;
    duel.twinGlowVisible = false;
    duel.yellowGlowVisible = false;
    duel.flashVisible = false;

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
