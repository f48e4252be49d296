// The duel, 217 to 280 s: a first-person walk down the stone corridor, a spell, the wall and the
// door bursting into bouncing pieces, the eyes in the dark passage, the wizard and his glowing
// staff, the witch-king sliding away. Driven by its own clock; all of it is process-wide and never
// reset, not even by a second start-up.
#pragma once

#include <cstdint>

#include "geometry/rigid_body.h"
#include "math/vector3.h"

// The duel's progress: the process's, kept by a second start-up (F1), put
// back as at process start by resetDemoState.
struct DuelState {
    float duelClock = 0.0f;
    Vector3 cameraPosition =
        Vector3(15.0, -5.0, 0.0);  // the point under the eye; the eye is 0.9 above it
    Vector3 walkOrigin{};
    Vector3 walkOffset{};      // x sway, y distance walked, z bob
    float cameraYaw = 0.0f;    // degrees; positive turns the view toward -y
    float cameraPitch = 0.0f;  // degrees; positive looks up
    double previousBob = 0.0;
    bool spellPlayed = false;
    bool gruntPlayed = false;
    bool burstPlayed = false;
    float fieldOfView = 45.0f;
    float skyBrightness = 1.0f;
    double twinGlowSize = 0.0;
    double flashSize = 0.0;
    double yellowGlowSize = 0.7;

    // What the last frame showed of the glows, and the twin glow's colour.
    bool twinGlowVisible = false;
    bool yellowGlowVisible = false;
    bool flashVisible = false;
    float twinGlowColour[3] = {0.0f, 0.0f, 0.0f};
};
extern DuelState& duel;  // kept by the conductor, which resets it

// Advances the duel by dt seconds and draws it.
void playDuel(float dt);
// One walking frame at speed w (units per second) and heading alpha (radians); phase 1 or 4
// decides how the footstep sounds.
void walkDuelCamera(float dt, double w, float alpha, int phase);
// Moves the burst pieces: gravity, the rebound above the floor, the spin about their centres.
void stepBouncingBodies(RigidBody** bodies, int32_t count, float dt);
// The frame's picture: sky, floor, door, walls, figures and glows.
void drawDuelFrame(float t);
