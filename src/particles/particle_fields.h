// The logo shards and the chaos field: small flat pieces built once per start-up, each a
// RigidBody moving a FaceMesh that owns its one PlanarFace.
#pragma once

#include <cstdint>

#include "geometry/rigid_body.h"

extern RigidBody** logoShards;
extern int32_t logoShardCount;
extern RigidBody** chaosParticles;
// Lowered by the life helix as it takes particles; never reset, so a later start-up builds only
// as many as are left.
extern int32_t chaosParticleCount;
extern RigidBody** lifeParticles;
// Entries lifeParticles was allocated with (its entries start null).
extern int32_t lifeParticleCapacity;

extern float sceneScale;          // half the side of the logo square
extern float particleHalfSize;    // half the side of a chaos particle
extern float particleSwirlSpeed;  // initial speed of a chaos particle

// Seeds the generator with the calendar second, then builds the 400 shards. A second call
// releases the first call's shards. 0, or -1 after its box when memory ran out.
int buildLogoShards();
// Builds chaosParticleCount chaos particles and an empty life array of that size, releasing the
// pieces and arrays of an earlier call. 0, or -1 after its box when memory ran out.
int buildParticleFields();
// 2u - 1 from one draw of the generator, uniform in [-1, 1].
float randomSigned();
