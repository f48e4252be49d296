// The life helix: hands particles from the end of the chaos field to the life array on schedule,
// moves both, and draws the helix flattened with its mirror strand, strands and half-rungs.
#include "scenes/life_helix.h"

#include <cmath>
#include <vector>

#include "services/textures.h"
#include "services/demo_clock.h"
#include "geometry/face_batch.h"
#include "particles/particle_fields.h"
#include "particles/particle_motion.h"
#include "platform/gl.h"
#include "scenes/chaos_field.h"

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
    if (!particleFields.lifeParticles || particleFields.lifeParticleCapacity < 0) return 0;
    return particleFields.lifeParticleCapacity;
}

RigidBody* lifeParticle(int32_t index) {
    if (index < 0 || index >= lifeSlots()) return nullptr;
    return particleFields.lifeParticles[index];
}

// The last chaos particle leaves the field for life slot index.
RigidBody* takeLastChaosParticle(int32_t index) {
    RigidBody* body = particleFields.chaosParticles[particleFields.chaosParticleCount - 1];
    particleFields.chaosParticles[particleFields.chaosParticleCount - 1] = nullptr;
    particleFields.chaosParticleCount -= 1;
    particleFields.lifeParticles[index] = body;
    return body;
}

// Due particles in flight are placed first, then the rest of the due count comes straight from
// the chaos field, then the flight is refilled.
void handOver(int32_t due) {
    while (lifeHelix.helixPlaced < due && lifeHelix.helixInFlight > 0) {
        placeOnHelix(lifeParticle(lifeHelix.helixPlaced), lifeHelix.helixPlaced);
        lifeHelix.helixPlaced++;
        lifeHelix.helixInFlight--;
    }
    while (lifeHelix.helixPlaced < due && liveChaosCount() > 0 &&
           lifeHelix.helixPlaced < lifeSlots()) {
        placeOnHelix(takeLastChaosParticle(lifeHelix.helixPlaced), lifeHelix.helixPlaced);
        lifeHelix.helixPlaced++;
    }
    const int32_t launches = particlesPerTurn - lifeHelix.helixInFlight;
    for (int32_t i = 0; i < launches; i++) {
        const int32_t slot = lifeHelix.helixPlaced + lifeHelix.helixInFlight;
        if (liveChaosCount() <= 0 || slot >= lifeSlots()) break;
        RigidBody* body = takeLastChaosParticle(slot);
        lifeHelix.helixInFlight++;
        float tau =
            static_cast<float>(lifeHelix.helixInFlight) * lifeHelix.helixTurnPeriod / 15.0f -
            (lifeHelix.lifeClock -
             static_cast<float>(lifeHelix.helixPlaced - 1) * lifeHelix.helixTurnPeriod / 15.0f);
        launchTowardStart(body, tau);
    }
}

// Sends the face with its z values set to 0, then puts them back.
void sendFlattened(RigidBody* body) {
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
    sendFace(*face);
    for (int32_t j = 0; j < kept; j++) {
        if (face->vertices[j]) face->vertices[j]->z = z[j];
    }
    body->mesh->centre.z = centreZ;
}

void flatVertex(Vector3 p) { glVertex3d(p.x, p.y, 0.0); }

// Where each life particle and its mirror stood when drawn; kept between frames so that no
// frame allocates.
struct LifePoint {
    bool drawn;
    Vector3 centre;
    Vector3 mirror;
};
std::vector<LifePoint> lifePoints;

// The particle and its mirror across the axis.
void sendParticlePair(int32_t i) {
    RigidBody* body = particleFields.lifeParticles[i];
    LifePoint& point = lifePoints[static_cast<size_t>(i)];
    point.drawn = faceOf(body) != nullptr;
    if (!point.drawn) return;
    const Vector3 c = body->mesh->centre;
    const Vector3 f = lifeHelix.helixAxis * c.dot(lifeHelix.helixAxis);
    sendFlattened(body);
    body->mesh->translate((f - c) * 2.0);
    point.centre = c;
    point.mirror = body->mesh->centre;
    sendFlattened(body);
    body->mesh->translate((c - f) * 2.0);
}

// A placed particle's strands to the previous one and its two half-rungs that stop short of the
// axis, as GL_LINES vertices.
void sendStrands(int32_t i) {
    const PlanarFace& face = *faceOf(particleFields.lifeParticles[i]);
    const LifePoint& point = lifePoints[static_cast<size_t>(i)];
    const Vector3 c = point.centre;
    const Vector3 f = lifeHelix.helixAxis * c.dot(lifeHelix.helixAxis);
    setFaceColour(face);
    flatVertex(c);
    flatVertex(f + (c - f) * 0.2);
    glColor3f(0.5f, 0.5f, 0.5f);
    if (i > 0 && lifePoints[static_cast<size_t>(i - 1)].drawn) {
        flatVertex(c);
        flatVertex(particleFields.lifeParticles[i - 1]->mesh->centre);
        flatVertex(point.mirror);
        flatVertex(lifePoints[static_cast<size_t>(i - 1)].mirror);
    }
    const double factor = 1.0 / 255.0;
    glColor4d(face.red * factor, face.green * factor, face.blue * factor, face.alpha * factor);
    flatVertex(c + (f - c) * 2.0);
    flatVertex(f + (f - c) * 0.2);
}

// Drawn one particle at a time, each switching the state around its own lines.
void drawLifeParticlesOneByOne(int32_t count) {
    for (int32_t i = 0; i < count; i++) {
        sendParticlePair(i);
        if (i >= lifeHelix.helixPlaced || !lifePoints[static_cast<size_t>(i)].drawn) continue;
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_TEXTURE_2D);
        glBegin(GL_LINES);
        sendStrands(i);
        glEnd();
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_DEPTH_TEST);
    }
}

}  // namespace

// With additive blending the order of the particles and the lines makes no difference, and the
// lines neither test nor write depth: all particles go first, then all lines, the state switched
// once.
void drawLifeParticles(int32_t count) {
    if (lifePoints.size() < static_cast<size_t>(count)) {
        lifePoints.resize(static_cast<size_t>(count));
    }
    if (!faceBatching) {
        drawLifeParticlesOneByOne(count);
        return;
    }
    beginFaces();
    for (int32_t i = 0; i < count; i++) sendParticlePair(i);
    endFaces();
    const int32_t placed = count < lifeHelix.helixPlaced ? count : lifeHelix.helixPlaced;
    bool switched = false;
    for (int32_t i = 0; i < placed; i++) {
        if (!lifePoints[static_cast<size_t>(i)].drawn) continue;
        if (!switched) {
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_TEXTURE_2D);
            glBegin(GL_LINES);
            switched = true;
        }
        sendStrands(i);
    }
    if (!switched) return;
    glEnd();
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
}

void computeHelixConstants() {
    const float pi = demoClock.piFloat;
    lifeHelix.helixSpinRate = static_cast<float>(static_cast<double>(pi) * 1.2);
    lifeHelix.helixTurnPeriod = (pi + pi) / lifeHelix.helixSpinRate;
    lifeHelix.helixTilt = static_cast<double>(pi) * -70.0 * (1.0 / 180.0);
    const float u = particleFields.particleHalfSize * 12.0f * lifeHelix.helixSpinRate / (pi + pi);
    lifeHelix.helixDrift =
        Vector3(0.0, -u * std::sin(lifeHelix.helixTilt), u * std::cos(lifeHelix.helixTilt));
    lifeHelix.helixAxis = lifeHelix.helixDrift.normalized();
}

void placeOnHelix(RigidBody* body, int32_t k) {
    if (!faceOf(body)) return;
    const float a =
        lifeHelix.lifeClock - static_cast<float>(k) * lifeHelix.helixTurnPeriod * (1.0f / 15.0f);
    const Vector3 q = Vector3(4.0f * std::cos(2.0f * a), 4.0f * std::sin(2.0f * a), 0.0) +
                      lifeHelix.helixDrift * a;
    body->mesh->translate(q - body->mesh->centre);
    body->velocity = lifeHelix.helixDrift;
    body->angularVelocity = lifeHelix.helixAxis * lifeHelix.helixSpinRate;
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

int32_t drawLifeHelix(float s, float dt) {
    // Only the first frame of the phase is left black: the clock's sums in single precision
    // can put the next one a hair below 30 s too.
    if (!lifeHelix.lifeStarted) {
        lifeHelix.lifeStarted = true;
        return 0;
    }
    lifeHelix.lifeClock = s - 30.0f - dt;
    if (lifeHelix.lifeClock < 0.0f) lifeHelix.lifeClock = 0.0f;
    const int32_t due =
        static_cast<int32_t>(std::floor(lifeHelix.lifeClock * lifeHelix.helixSpinRate * 15.0f /
                                        (demoClock.piFloat + demoClock.piFloat)));
    if (liveChaosCount() > 0 || lifeHelix.helixInFlight > 0) handOver(due);

    int32_t lifeCount = lifeHelix.helixPlaced + lifeHelix.helixInFlight;
    if (lifeCount > lifeSlots()) lifeCount = lifeSlots();
    stepRingPull(particleFields.chaosParticles, liveChaosCount(), dt);
    stepRevolve(particleFields.lifeParticles, lifeCount, dt);

    const int32_t chaosDrawn = drawChaosField(liveChaosCount());
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, startupTextures.particleTexture);
    drawLifeParticles(lifeCount);
    glDisable(GL_TEXTURE_2D);
    return chaosDrawn;
}
