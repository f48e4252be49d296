// The life helix, the last phase of chaos, order and life: the particles leave the chaos field
// nine a second, fly to a start point and are set on a double helix that turns about a tilted
// axis and rises along it, joined by grey strands and coloured half-rungs.
// All of it is process-wide and never reset, not even by a second start-up.
#pragma once

#include <cstdint>

#include "geometry/rigid_body.h"
#include "math/vector3.h"

extern float lifeClock;       // phase time at the start of the current frame
extern int32_t helixPlaced;   // lifeParticles[0 .. helixPlaced - 1] are on the helix
extern int32_t helixInFlight; // the next helixInFlight entries fly to the start point

// Recomputed every frame of the scene; they never change.
extern float helixSpinRate;   // radians per second
extern float helixTurnPeriod; // seconds
extern double helixTilt;      // radians
extern Vector3 helixDrift;
extern Vector3 helixAxis;
extern const Vector3 helixStartPoint;

void computeHelixConstants();
// s is the scene clock after this frame's delta.
void drawLifeHelix(float s, float dt);
// The first count life particles with their mirrors, strands and half-rungs, flattened; the
// scene has bound the particle texture and enabled texturing.
void drawLifeParticles(int32_t count);

// Sets the particle with life index k on the helix where it is due by lifeClock.
void placeOnHelix(RigidBody* body, int32_t k);
// Aims a particle at the start point, to arrive in tau seconds; it stays put when tau is 0.
void launchTowardStart(RigidBody* body, float tau);
