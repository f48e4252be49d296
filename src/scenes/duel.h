// The duel, 217 to 280 s: a first-person walk down the stone corridor, a spell, the wall and the
// door bursting into bouncing pieces, the eyes in the dark passage, the wizard and his glowing
// staff, the witch-king sliding away. Driven by its own clock; all of it is process-wide and never
// reset, not even by a second start-up.
#pragma once

#include <cstdint>

#include "geometry/rigid_body.h"
#include "math/vector3.h"

extern float duelClock;
extern Vector3 cameraPosition;  // the point under the eye; the eye is 0.9 above it
extern Vector3 walkOrigin;
extern Vector3 walkOffset;      // x sway, y distance walked, z bob
extern float cameraYaw;         // degrees; positive turns the view toward -y
extern float cameraPitch;       // degrees; positive looks up
extern double previousBob;
extern bool spellPlayed;
extern bool gruntPlayed;
extern bool burstPlayed;
extern float fieldOfView;
extern float skyBrightness;
extern double twinGlowSize;
extern double flashSize;
extern double yellowGlowSize;

// What the last frame showed of the glows, and the twin glow's colour.
extern bool twinGlowVisible;
extern bool yellowGlowVisible;
extern bool flashVisible;
extern float twinGlowColour[3];

// Advances the duel by dt seconds and draws it.
void playDuel(float dt);
// One walking frame at speed w (units per second) and heading alpha (radians); phase 1 or 4
// decides how the footstep sounds.
void walkDuelCamera(float dt, double w, float alpha, int phase);
// Moves the burst pieces: gravity, the rebound above the floor, the spin about their centres.
void stepBouncingBodies(RigidBody** bodies, int32_t count, float dt);
// The frame's picture: sky, floor, door, walls, figures and glows.
void drawDuelFrame(float t);
