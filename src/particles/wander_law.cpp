#include "particles/particle_fields.h"
#include "particles/particle_motion.h"
#include "platform/clock.h"
#include "platform/random.h"

// The re-seed is the look of the scene: a piece keeps its random push for the whole second.
void stepWander(RigidBody** bodies, int32_t count, float dt) {
    platformSrand(static_cast<unsigned int>(platformCalendarTime()));
    for (int32_t i = 0; i < count; i++) {
        RigidBody* body = bodies[i];
        if (!body || !body->mesh) continue;
        Vector3 c = body->mesh->centre;
        if (c.length() > 3.0) {
            body->acceleration = c.normalized() * -10.0;
        } else {
            float b = 30 * randomSigned();
            float t = randomSigned();
            Vector3 u = body->velocity.normalized();
            body->acceleration = Vector3(t * u.x - b * u.y, t * u.y + b * u.x, 0.0);
        }
    }
    stepBodies(bodies, count, dt);
}
