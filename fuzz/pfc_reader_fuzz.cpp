// A model file: read into faces, grouped into meshes, centred, and released.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "geometry/face_file.h"
#include "platform/message_box.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "r");
    if (!file) return 0;
    int count = readFaceStream(file, "fuzz.pfc");
    std::fclose(file);
    static FaceMesh* meshes[maxFaceGroups];
    int32_t meshCount = 0;
    groupFaces(meshes, faceTable, count, meshCount, maxFaceGroups);
    for (int32_t m = 0; m < meshCount; m++) {
        meshes[m]->computeCentre();
        meshes[m]->translate(Vector3(1, 2, 3));
        delete meshes[m];
    }
    for (int i = 0; i < count; i++) {
        faceTable[i]->validate();
        delete faceTable[i];
        faceTable[i] = nullptr;
    }
    platformClearRecordedMessages();
    return 0;
}
