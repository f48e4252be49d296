// A mesh file: read (and checked against the stream reader the tests keep as the reference: the
// same verdict, vertices and corners), loaded as the ellipsoid is, stepped twice, released.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ebody/elastic_loader.h"
#include "ebody/mesh_file.h"
#include "platform/message_box.h"
#include "support/scanf_model_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const char* text = reinterpret_cast<const char*>(data);
    MeshFile mesh;
    MeshFile reference;
    int result = readMeshText(text, size, mesh);
    if (result != scanfReadMesh(text, size, reference)) std::abort();
    if (result == 0 && !meshDifference(mesh, reference).empty()) std::abort();
    static EBody body;
    if (buildElasticBody(body, text, size, 0.02, true, 0) == 0) {
        body.step(0.016);
        body.step(0.016);
    }
    body.release();
    platformClearRecordedMessages();
    return 0;
}
