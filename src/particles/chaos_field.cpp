/*
 * Scatters coloured squares over a ring in the plane z = 0, each starting with a velocity across
 * its radius so that the field swirls. The count, half size and swirl speed come from the shared
 * particleFields and have to be set before the build, which first releases whatever an earlier
 * build left there. When an allocation fails it shows a box and returns -1, with the pieces made
 * so far still recorded for the next release.
 */
#include <cmath>
#include <new>

#include "services/textures.h"
#include "services/demo_clock.h"
#include "particles/particle_fields.h"
#include "particles/particle_pieces.h"
#include "particles/particle_random.h"
#include "platform/message_box.h"

namespace {

int reportArrayFailure(const char* message) {
    platformMessageBox(message, "ERROR, ERROR, WINDOWS ES UNA MIERDA", MB_OK | MB_ICONEXCLAMATION);
    return -1;
}

}  // namespace

void releaseParticleFields(ParticleFieldsState& fields) {
    // Pieces are freed through builtPieces alone; the other two arrays go without touching what
    // they point at, so a piece also listed in chaosParticles is not freed twice.
    for (int32_t i = 0; i < fields.builtPieceCount; i++) {
        releasePiece(fields.builtPieces[i]);
    }
    delete[] fields.builtPieces;
    delete[] fields.chaosParticles;
    delete[] fields.lifeParticles;
    fields.builtPieces = nullptr;
    fields.builtPieceCount = 0;
    fields.chaosParticles = nullptr;
    fields.lifeParticles = nullptr;
    fields.lifeParticleCapacity = 0;
}

int buildParticleFields() {
    releaseParticleFields(particleFields);
    int32_t count = particleFields.chaosParticleCount > 0 ? particleFields.chaosParticleCount : 0;

    // The trailing () nulls the slots, and the extra one leaves a null after the last piece.
    particleFields.chaosParticles = new (std::nothrow) RigidBody*[count + 1]();
    if (!particleFields.chaosParticles) {
        return reportArrayFailure("Lo flipas: No hay memoria para la matriz de caras CHAOS");
    }
    particleFields.lifeParticles = new (std::nothrow) RigidBody*[count + 1]();
    if (!particleFields.lifeParticles) {
        return reportArrayFailure("Lo flipas: No hay memoria para la matriz de caras LIFE");
    }
    particleFields.lifeParticleCapacity = count;
    particleFields.builtPieces = new (std::nothrow) RigidBody*[count + 1]();
    if (!particleFields.builtPieces) {
        return reportArrayFailure("Lo flipas: No hay memoria para la matriz de caras CHAOS");
    }

    float h = particleFields.particleHalfSize;
    for (int32_t i = 0; i < count; i++) {
        float theta = unitRandom() * demoClock.piFloat * 2.0f;
        // With unitRandom in 0 to 1, rho runs from 0.8 to 8, clear of the origin, where
        // normalized() would give no direction to swirl in.
        float rho = (0.1f + 0.9f * unitRandom()) * 8.0f;
        float x = rho * std::cos(theta);
        float y = rho * std::sin(theta);

        RigidBody* particle = makeQuadPiece();
        if (!particle) {
            return reportArrayFailure("Lo flipas: No hay memoria para la matriz de caras CHAOS");
        }
        particleFields.chaosParticles[i] = particle;
        particleFields.builtPieces[particleFields.builtPieceCount++] = particle;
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
        face->texture = static_cast<int32_t>(startupTextures.particleTexture);
        mesh->computeCentre();
        particle->startPosition = mesh->centre;

        Vector3 n = mesh->centre.normalized();
        // The outward direction turned a quarter: a piece at (8, 0) has n = (1, 0, 0) and leaves
        // along (0, 1, 0), with the same speed at any radius.
        particle->velocity = Vector3(-n.y, n.x, 0.0) * particleFields.particleSwirlSpeed;
    }
    return 0;
}
