// The life helix, the last phase of chaos, order and life: the particles leave the chaos field
// nine a second, fly to a start point and are set on a double helix that turns about a tilted
// axis and rises along it, joined by grey strands and coloured half-rungs.
// Its state is the process's: a second start-up keeps it, resetDemoState puts it back.
#pragma once

#include <cstdint>

#include "geometry/rigid_body.h"
#include "math/vector3.h"

// The life helix's progress: the process's, kept by a second start-up (F1), put
// back as at process start by resetDemoState.
struct LifeHelixState {
    float lifeClock = 0.0f;     // phase time at the start of the current frame
    int32_t helixPlaced = 0;    // lifeParticles[0 .. helixPlaced - 1] are on the helix
    int32_t helixInFlight = 0;  // the next helixInFlight entries fly to the start point

    // Recomputed every frame of the scene; they never change.
    float helixSpinRate = 0.0f;    // radians per second
    float helixTurnPeriod = 0.0f;  // seconds
    double helixTilt = 0.0;        // radians
    Vector3 helixDrift{};
    Vector3 helixAxis{};
    // The first frame of the phase has passed (it is left black).
    bool lifeStarted = false;
};
extern LifeHelixState& lifeHelix;  // kept by the conductor, which resets it
extern const Vector3 helixStartPoint;

void computeHelixConstants();
// s is the scene clock after this frame's delta. Returns how many chaos particles it drew (none
// on the phase's first frame, which is left black).
int32_t drawLifeHelix(float s, float dt);
// The first count life particles with their mirrors, strands and half-rungs, flattened; the
// scene has bound the particle texture and enabled texturing.
void drawLifeParticles(int32_t count);

// Sets the particle with life index k on the helix where it is due by lifeHelix.lifeClock.
void placeOnHelix(RigidBody* body, int32_t k);
// Aims a particle at the start point, to arrive in tau seconds; it stays put when tau is 0.
void launchTowardStart(RigidBody* body, float tau);
