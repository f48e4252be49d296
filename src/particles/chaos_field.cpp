#include <cmath>
#include <new>

#include "services/textures.h"
#include "services/demo_clock.h"
#include "particles/particle_fields.h"
#include "particles/particle_pieces.h"
#include "particles/particle_random.h"
#include "platform/message_box.h"

RigidBody** chaosParticles = nullptr;
int32_t chaosParticleCount = 200;
RigidBody** lifeParticles = nullptr;
int32_t lifeParticleCapacity = 0;
float particleHalfSize = 0.9f;
float particleSwirlSpeed = 3.2f;

namespace {

// Every piece of the last build, wherever the scenes have moved it since (chaos or life array).
RigidBody** builtPieces = nullptr;
int32_t builtPieceCount = 0;

void releaseParticleFields() {
    for (int32_t i = 0; i < builtPieceCount; i++) releasePiece(builtPieces[i]);
    delete[] builtPieces;
    delete[] chaosParticles;
    delete[] lifeParticles;
    builtPieces = nullptr;
    builtPieceCount = 0;
    chaosParticles = nullptr;
    lifeParticles = nullptr;
    lifeParticleCapacity = 0;
}

int reportArrayFailure(const char* message) {
    platformMessageBox(message, "ERROR, ERROR, WINDOWS ES UNA MIERDA", MB_OK | MB_ICONEXCLAMATION);
    return -1;
}

}  // namespace

int buildParticleFields() {
    releaseParticleFields();
    int32_t count = chaosParticleCount > 0 ? chaosParticleCount : 0;

    chaosParticles = new (std::nothrow) RigidBody*[count + 1]();
    if (!chaosParticles) return reportArrayFailure("Lo flipas: No hay memoria para la matriz de caras CHAOS");
    lifeParticles = new (std::nothrow) RigidBody*[count + 1]();
    if (!lifeParticles) return reportArrayFailure("Lo flipas: No hay memoria para la matriz de caras LIFE");
    lifeParticleCapacity = count;
    builtPieces = new (std::nothrow) RigidBody*[count + 1]();
    if (!builtPieces) return reportArrayFailure("Lo flipas: No hay memoria para la matriz de caras CHAOS");

    float h = particleHalfSize;
    for (int32_t i = 0; i < count; i++) {
        float theta = unitRandom() * piFloat * 2.0f;
        float rho = (0.1f + 0.9f * unitRandom()) * 8.0f;
        float x = rho * std::cos(theta);
        float y = rho * std::sin(theta);

        RigidBody* particle = makeQuadPiece();
        if (!particle) return reportArrayFailure("Lo flipas: No hay memoria para la matriz de caras CHAOS");
        chaosParticles[i] = particle;
        builtPieces[builtPieceCount++] = particle;
        FaceMesh* mesh = particle->mesh;
        PlanarFace* face = mesh->faces[0];
        face->setVertex(x - h, y - h, 0.0, 0);
        face->setVertex(x + h, y - h, 0.0, 1);
        face->setVertex(x + h, y + h, 0.0, 2);
        face->setVertex(x - h, y + h, 0.0, 3);
        face->setTexCoord(0.0, 0.0, 0.0, 0);
        face->setTexCoord(1.0, 0.0, 0.0, 1);
        face->setTexCoord(1.0, 1.0, 0.0, 2);
        face->setTexCoord(0.0, 1.0, 0.0, 3);
        // Pale to full, never dark: each channel 76 to 255.
        face->red = static_cast<int32_t>((0.3f + 0.7f * unitRandom()) * 255.0f);
        face->green = static_cast<int32_t>((0.3f + 0.7f * unitRandom()) * 255.0f);
        face->blue = static_cast<int32_t>((0.3f + 0.7f * unitRandom()) * 255.0f);
        face->alpha = 255;
        face->normal = Vector3(0.0, 0.0, 1.0);
        face->texture = static_cast<int32_t>(particleTexture);
        mesh->computeCentre();
        particle->startPosition = mesh->centre;

        Vector3 n = mesh->centre.normalized();
        particle->velocity = Vector3(-n.y, n.x, 0.0) * particleSwirlSpeed;
    }
    return 0;
}
