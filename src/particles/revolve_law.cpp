/*
 * Shifts each mesh first and then turns it about the origin, so the turn acts on the position
 * already shifted.
 */
#include "particles/particle_motion.h"

// Kinematic: the acceleration is ignored and the velocity kept.
void stepRevolve(RigidBody** bodies, int32_t count, float dt) {
    for (int32_t i = 0; i < count; i++) {
        RigidBody* body = bodies[i];
        if (!body || !body->mesh) continue;
        body->stepDisplacement = body->velocity * (static_cast<double>(dt) * 0.5);
        body->stepRotation = body->angularVelocity * dt;
        body->mesh->translate(body->stepDisplacement);
        double angle = body->stepRotation.length();
        // Skipping tiny angles also keeps a zero spin from being used as an axis.
        if (angle > 1e-6) body->mesh->revolveAbout(angle, body->stepRotation, Vector3(0.0, 0.0, 0.0));
    }
}
