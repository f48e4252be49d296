// One elastic-body step on the shipped ellipsoid, as the words scene runs it every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "ebody/elastic_loader.h"
#include "platform/files.h"

namespace {

void BM_EllipsoidStep(benchmark::State& state) {
    std::string path = platformExecutableDirectory() + "../content/elipsoide.fac";
    // Static, because the library may call this function several times while it settles the
    // iteration count; each call loads the body afresh and releases it at the end.
    static EBody body;
    if (loadElasticBody(body, path.c_str(), 0.02, true, 0) != 0) {
        state.SkipWithError("no generated elipsoide.fac beside the build");
        return;
    }
    // Only links past the first edgeLinkCount get the new rest length; edge links keep the
    // loader's.
    for (int32_t m = body.edgeLinkCount; m < body.linkCount; m++) body.links[m].restLength = 1.2;
    for (auto _ : state) {
        body.step(1.6 / 60);
        benchmark::DoNotOptimize(body.bodyVertices[0].position.x);
    }
    state.counters["vertices"] = body.bodyVertexCount;
    state.counters["faces"] = body.bodyFaceCount;
    body.release();
}
BENCHMARK(BM_EllipsoidStep);

}  // namespace
