// The logo shards and the chaos field: small flat pieces built once per start-up, each a
// RigidBody moving a FaceMesh that owns its one PlanarFace.
#pragma once

#include <cstdint>

#include "geometry/rigid_body.h"

// The particle fields, rebuilt by every start-up; chaosParticleCount is the process's (the helix
// lowers it and a later start-up builds only as many as are left).
struct ParticleFieldsState {
    RigidBody** logoShards = nullptr;
    int32_t logoShardCount = 0;
    RigidBody** chaosParticles = nullptr;
    // Lowered by the life helix as it takes particles.
    int32_t chaosParticleCount = 200;
    RigidBody** lifeParticles = nullptr;
    // Entries lifeParticles was allocated with (its entries start null).
    int32_t lifeParticleCapacity = 0;

    float sceneScale = 2.0f;          // half the side of the logo square
    float particleHalfSize = 0.9f;    // half the side of a chaos particle
    float particleSwirlSpeed = 3.2f;  // initial speed of a chaos particle

    // Every piece of the last build, wherever the scenes have moved it since (chaos or life array).
    RigidBody** builtPieces = nullptr;
    int32_t builtPieceCount = 0;
};
extern ParticleFieldsState& particleFields;  // kept by the conductor, which resets it

// Seeds the generator with the calendar second, then builds the 400 shards. A second call
// releases the first call's shards. 0, or -1 after its box when memory ran out.
int buildLogoShards();
// Builds particleFields.chaosParticleCount chaos particles and an empty life array of that size,
// releasing the pieces and arrays of an earlier call. 0, or -1 after its box when memory ran out.
int buildParticleFields();
// Release what the builds above made in the given fields, leaving them empty; harmless when
// called again.
void releaseLogoShards(ParticleFieldsState& fields);
void releaseParticleFields(ParticleFieldsState& fields);
// 2u - 1 from one draw of the generator, uniform in [-1, 1].
float randomSigned();
