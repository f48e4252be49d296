#include "platform/common/bmp_file.h"

#include <cstdio>

#include "platform/common/bmp_rle_check.h"

namespace {

// The whole file, or false. Anything past the largest sensible bitmap is refused unread.
bool readWholeFile(const char* fileName, std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(fileName, "rb");
    if (!f) return false;
    const size_t limit = 14 + 124 + 1024 + static_cast<size_t>(BMP_MAX_PIXELS) * 4 + 4 * BMP_MAX_SIDE;
    uint8_t chunk[65536];
    size_t n;
    bool ok = true;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        if (bytes.size() + n > limit) {
            ok = false;
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    if (std::ferror(f)) ok = false;
    std::fclose(f);
    return ok;
}

}  // namespace

int readBmpFile(const char* fileName, std::vector<uint8_t>* bytes, BmpHeader* header) {
    bytes->clear();
    if (!fileName || !readWholeFile(fileName, *bytes)) return -1;
    if (parseBmpHeader(bytes->data(), bytes->size(), header) != 0) return -1;
    bool rle = header->compression == BMP_RLE8 || header->compression == BMP_RLE4;
    if (rle && checkBmpRle(bytes->data(), bytes->size(), *header) != 0) return -1;
    return 0;
}
