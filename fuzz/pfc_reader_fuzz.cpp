// A model file: read into faces (and checked against the stream reader the tests keep as the
// reference: the same faces and boxes), grouped into meshes, centred, and released.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "geometry/face_file.h"
#include "platform/message_box.h"
#include "support/scanf_model_readers.h"

namespace {

std::vector<std::string> takeMessages() {
    std::vector<std::string> texts;
    for (const RecordedMessage& m : platformRecordedMessages()) texts.push_back(m.caption + m.text);
    platformClearRecordedMessages();
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const char* text = reinterpret_cast<const char*>(data);
    platformClearRecordedMessages();
    std::vector<PlanarFace*> reference = scanfReadFaces(text, size, "fuzz.pfc");
    std::vector<std::string> referenceMessages = takeMessages();
    if (referenceMessages.size() > 1) referenceMessages.resize(1);  // a file shows its first box only
    int count = readFaceText(text, size, "fuzz.pfc");
    if (count != static_cast<int>(reference.size()) || takeMessages() != referenceMessages) std::abort();
    for (int i = 0; i < count; i++) {
        if (!faceDifference(*faceTable[i], *reference[i]).empty()) std::abort();
        delete reference[i];
    }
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
