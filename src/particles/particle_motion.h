// The integration step every piece goes through, and the motion laws of the particle scenes.
// Each takes an array of bodies, a count (nothing moves when it is 0 or less) and the frame delta.
#pragma once

#include <cstdint>

#include "geometry/rigid_body.h"

// v' = v + a dt; the mesh moves by (v' + v) dt/2 + a dt^2/2, which is v dt + a dt^2; spins
// above 1e-6 radians turn the mesh about its centre.
void stepBodies(RigidBody** bodies, int32_t count, float dt);
// The second half of that step, for a caller that sets nextVelocity (v') itself: moves and turns
// the mesh as above and makes v' the velocity.
void moveBody(RigidBody& body, double dt);
// Re-seeds the generator from the calendar second; random steering within radius 3, a pull of
// 10 back toward the origin outside it.
void stepWander(RigidBody** bodies, int32_t count, float dt);
// Pull toward the z axis with stiffness ((5 - |c|) 2.9)^2.
void stepRingPull(RigidBody** bodies, int32_t count, float dt);
// Pull toward the z axis with stiffness 36 / |c|^2.
void stepCentralPull(RigidBody** bodies, int32_t count, float dt);
// Drift at half the velocity and revolve about the line through the origin along the spin.
void stepRevolve(RigidBody** bodies, int32_t count, float dt);
