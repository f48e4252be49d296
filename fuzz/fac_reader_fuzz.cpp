// A mesh file: loaded as the ellipsoid is, stepped twice, released.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "ebody/elastic_loader.h"
#include "platform/message_box.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "r");
    if (!file) return 0;
    static EBody body;
    if (buildElasticBody(body, file, 0.02, true, 0) == 0) {
        body.step(0.016);
        body.step(0.016);
    }
    std::fclose(file);
    body.release();
    platformClearRecordedMessages();
    return 0;
}
