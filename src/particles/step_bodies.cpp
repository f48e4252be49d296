/*
 * Advances bodies by one frame: stepBodies derives each new velocity from the acceleration, then
 * moveBody shifts and turns the mesh and commits that velocity.
 */
#include "particles/particle_motion.h"

void moveBody(RigidBody& body, double dt) {
    body.stepDisplacement =
        (body.nextVelocity + body.velocity) * (dt * 0.5) + body.acceleration * (dt * dt * 0.5);
    body.stepRotation = body.angularVelocity * dt;
    body.mesh->translate(body.stepDisplacement);
    double angle = body.stepRotation.length();
    if (angle > 1e-6) body.mesh->rotate(angle, body.stepRotation);
    // Comes last because the displacement above averages the old and new velocities.
    body.velocity = body.nextVelocity;
}

void stepBodies(RigidBody** bodies, int32_t count, float dt) {
    for (int32_t i = 0; i < count; i++) {
        RigidBody* body = bodies[i];
        if (!body || !body->mesh) continue;
        body->nextVelocity = body->velocity + body->acceleration * dt;
        moveBody(*body, dt);
    }
}
