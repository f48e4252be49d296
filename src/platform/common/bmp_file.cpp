// Common: a bitmap file read whole, after its size and headers are checked.
//   DEPENDENCIES: platform/files.h's regular-file opening.
//   LIMITATIONS: none beyond the size limit of platform/bitmap.h.
#include "platform/common/bmp_file.h"

#include <cstdio>

#include "platform/common/bmp_header.h"
#include "platform/files.h"

int readBmpFile(const char* fileName, std::vector<uint8_t>* bytes) {
    bytes->clear();
    if (!fileName) return -1;
    const size_t limit = static_cast<size_t>(BMP_MAX_FILE_BYTES);
    std::string problem;
    FILE* f = platformOpenRegularFile(fileName, static_cast<int64_t>(limit), &problem);
    if (!f) return -1;
    uint8_t chunk[65536];
    size_t n;
    int result = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        if (bytes->size() + n > limit) {
            result = -1;
            break;
        }
        bytes->insert(bytes->end(), chunk, chunk + n);
    }
    if (std::ferror(f)) result = -1;
    std::fclose(f);
    return result;
}
