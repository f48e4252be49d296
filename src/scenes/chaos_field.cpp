// The chaos field's particles, shared by chaos, order and life and by the life helix.
#include "scenes/chaos_field.h"

#include "services/textures.h"
#include "geometry/face_batch.h"
#include "particles/particle_fields.h"
#include "platform/gl.h"

// A null array or a negative count reads as zero, so callers can loop up to the result without
// checks of their own.
int32_t liveChaosCount() {
    if (!particleFields.chaosParticles || particleFields.chaosParticleCount < 0) return 0;
    return particleFields.chaosParticleCount;
}

// The array is indexed unchecked, so count must not exceed liveChaosCount(). Bodies without a
// usable first face are skipped, which can make the result smaller than count.
int32_t drawChaosField(int32_t count) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, startupTextures.particleTexture);
    int32_t drawn = 0;
    beginFaces();
    for (int32_t i = 0; i < count; i++) {
        RigidBody* body = particleFields.chaosParticles[i];
        if (!body || !body->mesh || body->mesh->faceCount < 1 || !body->mesh->faces[0]) continue;
        PlanarFace* face = body->mesh->faces[0];
        for (int32_t j = 0; j < face->vertexCount; j++) {
            if (face->vertices[j]) face->vertices[j]->z = 0.0;
        }
        // The centre is flattened with its vertices: setOrbits takes its length as the distance
        // from the middle.
        body->mesh->centre.z = 0.0;
        sendFace(*face);
        drawn++;
    }
    endFaces();
    glDisable(GL_TEXTURE_2D);
    return drawn;
}
