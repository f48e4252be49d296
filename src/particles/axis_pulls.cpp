#include "particles/particle_motion.h"

// Both pulls keep their factors in single precision.

void stepRingPull(RigidBody** bodies, int32_t count, float dt) {
    for (int32_t i = 0; i < count; i++) {
        RigidBody* body = bodies[i];
        if (!body || !body->mesh) continue;
        Vector3 c = body->mesh->centre;
        float cx = static_cast<float>(c.x);
        float cy = static_cast<float>(c.y);
        float rho = static_cast<float>(c.length());
        float k = (5.0f - rho) * 2.9f;
        body->acceleration = Vector3(-k * k * cx, -k * k * cy, 0.0);
    }
    stepBodies(bodies, count, dt);
}

void stepCentralPull(RigidBody** bodies, int32_t count, float dt) {
    for (int32_t i = 0; i < count; i++) {
        RigidBody* body = bodies[i];
        if (!body || !body->mesh) continue;
        Vector3 c = body->mesh->centre;
        float cx = static_cast<float>(c.x);
        float cy = static_cast<float>(c.y);
        float rho = static_cast<float>(c.length());
        float k = rho > 0.00001f ? 6.0f / rho : 0.1f;
        body->acceleration = Vector3(-k * k * cx, -k * k * cy, 0.0);
    }
    stepBodies(bodies, count, dt);
}
