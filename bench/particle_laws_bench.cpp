// The particle laws on the 200 chaos particles and the bare step on the 400 logo shards, one
// frame of 1/60 s per iteration.
#include <benchmark/benchmark.h>

#include <cmath>

#include "demo/timeline.h"
#include "particles/particle_fields.h"
#include "particles/particle_motion.h"

namespace {

const float frame = 1.0f / 60;

void buildChaos() {
    piFloat = static_cast<float>(4.0 * std::atan2(1.0, 1.0));
    chaosParticleCount = 200;
    buildParticleFields();
}

template <void (*law)(RigidBody**, int32_t, float)>
void BM_Law(benchmark::State& state) {
    buildChaos();
    for (int32_t i = 0; i < chaosParticleCount; i++) chaosParticles[i]->angularVelocity = Vector3(0.3, 0.2, 1.0);
    for (auto _ : state) {
        law(chaosParticles, chaosParticleCount, frame);
        benchmark::DoNotOptimize(chaosParticles[0]->mesh->centre.x);
    }
    state.counters["pieces"] = chaosParticleCount;
}
BENCHMARK_TEMPLATE(BM_Law, stepWander)->Name("BM_StepWander/200");
BENCHMARK_TEMPLATE(BM_Law, stepRingPull)->Name("BM_StepRingPull/200");
BENCHMARK_TEMPLATE(BM_Law, stepCentralPull)->Name("BM_StepCentralPull/200");
BENCHMARK_TEMPLATE(BM_Law, stepRevolve)->Name("BM_StepRevolve/200");

void BM_StepBodiesShards(benchmark::State& state) {
    buildLogoShards();
    for (auto _ : state) {
        stepBodies(logoShards, logoShardCount, frame);
        benchmark::DoNotOptimize(logoShards[0]->mesh->centre.x);
    }
    state.counters["pieces"] = logoShardCount;
}
BENCHMARK(BM_StepBodiesShards)->Name("BM_StepBodies/400shards");

}  // namespace
