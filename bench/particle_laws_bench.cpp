// The particle laws on the 200 chaos particles and the bare step on the 400 logo shards, one
// frame of 1/60 s per iteration.
#include <benchmark/benchmark.h>

#include <cmath>

#include "demo/core/timeline.h"
#include "particles/particle_fields.h"
#include "particles/particle_motion.h"

namespace {

const float frame = 1.0f / 60;

// The demo's own start-up does not run here, so pi and the particle count are set by hand, ahead
// of the build.
void buildChaos() {
    setPiFloat();
    particleFields.chaosParticleCount = 200;
    buildParticleFields();
}

// The law is a template argument, so each law gets its own function. Bodies are built before the
// loop and not reset inside it: iteration 3 steps from wherever iteration 2 left them.
template <void (*law)(RigidBody**, int32_t, float)>
void BM_Law(benchmark::State& state) {
    buildChaos();
    // The same non-zero spin for every particle, given outside the timed loop.
    for (int32_t i = 0; i < particleFields.chaosParticleCount; i++) particleFields.chaosParticles[i]->angularVelocity = Vector3(0.3, 0.2, 1.0);
    for (auto _ : state) {
        law(particleFields.chaosParticles, particleFields.chaosParticleCount, frame);
        // Reading one coordinate of the result keeps the compiler from discarding the step as
        // unused work.
        benchmark::DoNotOptimize(particleFields.chaosParticles[0]->mesh->centre.x);
    }
    state.counters["pieces"] = particleFields.chaosParticleCount;
}
BENCHMARK_TEMPLATE(BM_Law, stepWander)->Name("BM_StepWander/200");
BENCHMARK_TEMPLATE(BM_Law, stepRingPull)->Name("BM_StepRingPull/200");
BENCHMARK_TEMPLATE(BM_Law, stepCentralPull)->Name("BM_StepCentralPull/200");
BENCHMARK_TEMPLATE(BM_Law, stepRevolve)->Name("BM_StepRevolve/200");

void BM_StepBodiesShards(benchmark::State& state) {
    buildLogoShards();
    for (auto _ : state) {
        stepBodies(particleFields.logoShards, particleFields.logoShardCount, frame);
        benchmark::DoNotOptimize(particleFields.logoShards[0]->mesh->centre.x);
    }
    // The count as built; the 400 in the benchmark's name is only a label.
    state.counters["pieces"] = particleFields.logoShardCount;
}
BENCHMARK(BM_StepBodiesShards)->Name("BM_StepBodies/400shards");

}  // namespace
