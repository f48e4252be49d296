/*
 * Advances each body in place by one time step, using the acceleration it holds on entry.
 */
#include "particles/particle_motion.h"

void stepBodies(RigidBody** bodies, int32_t count, float dt) {
    double p = static_cast<double>(dt) * 0.5;
    double q = static_cast<double>(dt) * dt * 0.5;
    for (int32_t i = 0; i < count; i++) {
        RigidBody* body = bodies[i];
        if (!body || !body->mesh) continue;
        body->nextVelocity = body->velocity + body->acceleration * dt;
        // With v = 1, a = 2 and dt = 0.5, nextVelocity is 2 and the shift is 3 * 0.25 + 2 * 0.125
        // = 1.
        body->stepDisplacement = (body->nextVelocity + body->velocity) * p + body->acceleration * q;
        body->stepRotation = body->angularVelocity * dt;
        body->mesh->translate(body->stepDisplacement);
        double angle = body->stepRotation.length();
        if (angle > 1e-6) body->mesh->rotate(angle, body->stepRotation);
        body->velocity = body->nextVelocity;
    }
}
