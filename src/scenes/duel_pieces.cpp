// The bouncing step of the burst pieces.
#include "scenes/duel.h"

#include <cmath>

void stepBouncingBodies(RigidBody** bodies, int32_t count, float dt) {
    const double h = static_cast<double>(dt);
    const double p = h * 0.5;
    const double q = h * h * 0.5;
    for (int32_t i = 0; i < count; i++) {
        RigidBody* body = bodies[i];
        body->nextVelocity = body->velocity + body->acceleration * h;
        if (body->mesh->centre.z < 0.4) {
            // The floor: neither velocity points down any more, and the rebound loses a quarter.
            body->nextVelocity.z = std::fabs(body->nextVelocity.z) * 0.75;
            body->velocity.z = std::fabs(body->velocity.z);
        }
        body->stepDisplacement = (body->nextVelocity + body->velocity) * p + body->acceleration * q;
        body->stepRotation = body->angularVelocity * h;
        body->mesh->translate(body->stepDisplacement);
        double angle = body->stepRotation.length();
        if (angle > 1e-6) body->mesh->rotate(angle, body->stepRotation);
        body->velocity = body->nextVelocity;
    }
}
