/*
 * Stretches one generator draw over both signs: 0.25 becomes -0.5.
 */
#include "particles/particle_fields.h"
#include "particles/particle_random.h"

float randomSigned() { return static_cast<float>(platformRand()) * 3.0518509e-05f * 2.0f - 1.0f; }
