// The bouncing step of the burst pieces.
#include "scenes/duel.h"

#include <cmath>

#include "particles/particle_motion.h"

void stepBouncingBodies(RigidBody** bodies, int32_t count, float dt) {
    const double h = static_cast<double>(dt);
    for (int32_t i = 0; i < count; i++) {
        RigidBody* body = bodies[i];
        body->nextVelocity = body->velocity + body->acceleration * h;
        if (body->mesh->centre.z < 0.4) {
            // The floor: neither velocity points down any more, and the rebound loses a quarter.
            body->nextVelocity.z = std::fabs(body->nextVelocity.z) * 0.75;
            body->velocity.z = std::fabs(body->velocity.z);
        }
        moveBody(*body, h);
    }
}
