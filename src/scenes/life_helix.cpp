// The life helix: hands particles from the end of the chaos field to the life array on schedule,
// moves both, and draws the helix flattened with its mirror strand, strands and half-rungs.
#include "scenes/life_helix.h"

#include <cmath>

#include "app/textures.h"
#include "app/timeline.h"
#include "particles/particle_fields.h"
#include "particles/particle_motion.h"
#include "platform/gl.h"
#include "scenes/chaos_order_life.h"

float lifeClock = 0.0f;
int32_t helixPlaced = 0;
int32_t helixInFlight = 0;
bool lifeStarted = false;

float helixSpinRate = 0.0f;
float helixTurnPeriod = 0.0f;
double helixTilt = 0.0;
Vector3 helixDrift;
Vector3 helixAxis;
const Vector3 helixStartPoint(4.0, 0.0, 0.0);

namespace {

const int32_t particlesPerTurn = 15;

PlanarFace* faceOf(RigidBody* body) {
    if (!body || !body->mesh || body->mesh->faceCount < 1) return nullptr;
    return body->mesh->faces[0];
}

// The life array after a rebuild may be smaller than the counts the helix kept: every index
// stays within the entries it really has.
int32_t lifeSlots() {
    if (!lifeParticles || lifeParticleCapacity < 0) return 0;
    return lifeParticleCapacity;
}

RigidBody* lifeParticle(int32_t index) {
    if (index < 0 || index >= lifeSlots()) return nullptr;
    return lifeParticles[index];
}

// The last chaos particle leaves the field for life slot index.
RigidBody* takeLastChaosParticle(int32_t index) {
    RigidBody* body = chaosParticles[chaosParticleCount - 1];
    chaosParticles[chaosParticleCount - 1] = nullptr;
    chaosParticleCount -= 1;
    lifeParticles[index] = body;
    return body;
}

// Due particles in flight are placed first, then the rest of the due count comes straight from
// the chaos field, then the flight is refilled.
void handOver(int32_t due) {
    while (helixPlaced < due && helixInFlight > 0) {
        placeOnHelix(lifeParticle(helixPlaced), helixPlaced);
        helixPlaced++;
        helixInFlight--;
    }
    while (helixPlaced < due && liveChaosCount() > 0 && helixPlaced < lifeSlots()) {
        placeOnHelix(takeLastChaosParticle(helixPlaced), helixPlaced);
        helixPlaced++;
    }
    const int32_t launches = particlesPerTurn - helixInFlight;
    for (int32_t i = 0; i < launches; i++) {
        const int32_t slot = helixPlaced + helixInFlight;
        if (liveChaosCount() <= 0 || slot >= lifeSlots()) break;
        RigidBody* body = takeLastChaosParticle(slot);
        helixInFlight++;
        float tau = static_cast<float>(helixInFlight) * helixTurnPeriod / 15.0f -
                    (lifeClock - static_cast<float>(helixPlaced - 1) * helixTurnPeriod / 15.0f);
        launchTowardStart(body, tau);
    }
}

// Draws the face with its z values set to 0, then puts them back.
void drawFlattened(RigidBody* body) {
    PlanarFace* face = faceOf(body);
    if (!face) return;
    double z[4];
    const int32_t kept = face->vertexCount < 4 ? face->vertexCount : 4;
    for (int32_t j = 0; j < kept; j++) {
        if (!face->vertices[j]) continue;
        z[j] = face->vertices[j]->z;
        face->vertices[j]->z = 0.0;
    }
    const double centreZ = body->mesh->centre.z;
    body->mesh->centre.z = 0.0;
    face->draw();
    for (int32_t j = 0; j < kept; j++) {
        if (face->vertices[j]) face->vertices[j]->z = z[j];
    }
    body->mesh->centre.z = centreZ;
}

void flatLine(Vector3 a, Vector3 b) {
    glBegin(GL_LINES);
    glVertex3d(a.x, a.y, 0.0);
    glVertex3d(b.x, b.y, 0.0);
    glEnd();
}

// Each life particle and its mirror across the axis; those on the helix get the strands to the
// previous one and a half-rung each that stops short of the axis.
void drawLifeParticles(int32_t count) {
    const double factor = 1.0 / 255.0;
    bool havePrevious = false;
    Vector3 previousMirror;
    for (int32_t i = 0; i < count; i++) {
        RigidBody* body = lifeParticles[i];
        PlanarFace* face = faceOf(body);
        if (!face) {
            havePrevious = false;
            continue;
        }
        const Vector3 c = body->mesh->centre;
        const Vector3 f = helixAxis * c.dot(helixAxis);
        drawFlattened(body);
        body->mesh->translate((f - c) * 2.0);
        const Vector3 mirror = body->mesh->centre;
        drawFlattened(body);
        body->mesh->translate((c - f) * 2.0);

        if (i < helixPlaced) {
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_TEXTURE_2D);
            flatLine(c, f + (c - f) * 0.2);  // in the colour the draw left
            glColor3f(0.5f, 0.5f, 0.5f);
            if (i > 0 && havePrevious) {
                flatLine(c, lifeParticles[i - 1]->mesh->centre);
                flatLine(mirror, previousMirror);
            }
            glColor4d(face->red * factor, face->green * factor, face->blue * factor,
                      face->alpha * factor);
            flatLine(c + (f - c) * 2.0, f + (f - c) * 0.2);
            glEnable(GL_TEXTURE_2D);
            glEnable(GL_DEPTH_TEST);
        }
        previousMirror = mirror;
        havePrevious = true;
    }
}

}  // namespace

void computeHelixConstants() {
    const float pi = piFloat;
    helixSpinRate = static_cast<float>(static_cast<double>(pi) * 1.2);
    helixTurnPeriod = (pi + pi) / helixSpinRate;
    helixTilt = static_cast<double>(pi) * -70.0 * (1.0 / 180.0);
    const float u = particleHalfSize * 12.0f * helixSpinRate / (pi + pi);
    helixDrift = Vector3(0.0, -u * std::sin(helixTilt), u * std::cos(helixTilt));
    helixAxis = helixDrift.normalized();
}

void placeOnHelix(RigidBody* body, int32_t k) {
    if (!faceOf(body)) return;
    const float a = lifeClock - static_cast<float>(k) * helixTurnPeriod * (1.0f / 15.0f);
    const Vector3 q = Vector3(4.0f * std::cos(2.0f * a), 4.0f * std::sin(2.0f * a), 0.0) +
                      helixDrift * a;
    body->mesh->translate(q - body->mesh->centre);
    body->velocity = helixDrift;
    body->angularVelocity = helixAxis * helixSpinRate;
}

void launchTowardStart(RigidBody* body, float tau) {
    if (!faceOf(body)) return;
    // Due this very instant: it is placed on the next frame, so it need not move.
    if (tau == 0.0f) {
        body->velocity = Vector3();
    } else {
        body->velocity = (helixStartPoint - body->mesh->centre) * (1.0 / tau);
    }
    body->angularVelocity = Vector3();
}

void drawLifeHelix(float s, float dt) {
    // Only the first frame of the phase is left black: the clock's sums in single precision
    // can put the next one a hair below 30 s too.
    if (!lifeStarted) {
        lifeStarted = true;
        return;
    }
    lifeClock = s - 30.0f - dt;
    if (lifeClock < 0.0f) lifeClock = 0.0f;
    const int32_t due =
        static_cast<int32_t>(std::floor(lifeClock * helixSpinRate * 15.0f / (piFloat + piFloat)));
    if (liveChaosCount() > 0 || helixInFlight > 0) handOver(due);

    int32_t lifeCount = helixPlaced + helixInFlight;
    if (lifeCount > lifeSlots()) lifeCount = lifeSlots();
    stepRingPull(chaosParticles, liveChaosCount(), dt);
    stepRevolve(lifeParticles, lifeCount, dt);

    drawChaosField(liveChaosCount());
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, particleTexture);
    drawLifeParticles(lifeCount);
    glDisable(GL_TEXTURE_2D);
}
