#include "particles/particle_motion.h"

#include <cmath>

namespace {

// Pulls every piece toward the z axis with an acceleration of k squared times its distance from
// the axis, k given by the law from the piece's distance to the origin; the factors are kept in
// single precision. Then one step for the whole array.
template <typename Stiffness>
void pullTowardAxis(RigidBody** bodies, int32_t count, float dt, Stiffness stiffnessAt) {
    for (int32_t i = 0; i < count; i++) {
        RigidBody* body = bodies[i];
        if (!body || !body->mesh) continue;
        Vector3 c = body->mesh->centre;
        float cx = static_cast<float>(c.x);
        float cy = static_cast<float>(c.y);
        float k = stiffnessAt(static_cast<float>(c.length()));
        body->acceleration = Vector3(-k * k * cx, -k * k * cy, 0.0);
    }
    stepBodies(bodies, count, dt);
}

}  // namespace

// No pull at distance 5; stronger with the square of the distance from that sphere. A piece flung
// tens of units out (off the screen) would get a pull no step can follow: each step overshoots
// further, and in a few frames its position is infinite, then not a number, for good. Its k is
// held where one step still follows it (k dt = 1); nothing within sight is affected.
void stepRingPull(RigidBody** bodies, int32_t count, float dt) {
    const float most = dt > 0.0f ? 1.0f / dt : 0.0f;
    pullTowardAxis(bodies, count, dt, [most](float rho) {
        float k = (5.0f - rho) * 2.9f;
        if (most > 0.0f && std::fabs(k) > most) k = k < 0.0f ? -most : most;
        return k;
    });
}

// 36 / rho in the plane z = 0; a piece at the origin gets k = 0.1 (and no pull).
void stepCentralPull(RigidBody** bodies, int32_t count, float dt) {
    pullTowardAxis(bodies, count, dt, [](float rho) { return rho > 0.00001f ? 6.0f / rho : 0.1f; });
}
