// Common: the walk over a paletted bitmap's pixels that checks each colour index has an entry.
//   DEPENDENCIES: none.
//   LIMITATIONS: none.
#include "platform/common/bmp_palette_check.h"

namespace {

// The index of pixel x in a row of packed indices of the given depth.
unsigned indexAt(const uint8_t* row, int64_t x, int bits) {
    // The leftmost pixel sits in the highest bits: at 4 bits, x = 3 starts at bit 12, giving byte
    // 1 and shift 0.
    const int64_t bit = x * bits;
    const unsigned shift = static_cast<unsigned>(8 - bits - bit % 8);
    return (row[bit / 8] >> shift) & ((1u << bits) - 1u);
}

int checkPlain(const uint8_t* data, size_t size, const BmpHeader& h, unsigned limit) {
    const size_t stride = ((static_cast<size_t>(h.width) * h.bitsPerPixel + 31) / 32) * 4;
    for (int64_t y = 0; y < h.height; ++y) {
        size_t at = h.pixelOffset + stride * static_cast<size_t>(y);
        // The whole row must be present before any index in it is read.
        if (at + stride > size) return -1;
        for (int64_t x = 0; x < h.width; ++x) {
            if (indexAt(data + at, x, h.bitsPerPixel) >= limit) return -1;
        }
    }
    return 0;
}

}  // namespace

int checkBmpIndices(const uint8_t* data, size_t size, const BmpHeader& header) {
    if (header.bitsPerPixel > 8) return 0;
    if (header.paletteCount >= (1u << header.bitsPerPixel)) return 0;
    return checkPlain(data, size, header, header.paletteCount);
}
