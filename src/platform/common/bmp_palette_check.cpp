#include "platform/common/bmp_palette_check.h"

namespace {

// The index of pixel x in a row of packed indices of the given depth.
unsigned indexAt(const uint8_t* row, int64_t x, int bits) {
    const int64_t bit = x * bits;
    const unsigned shift = static_cast<unsigned>(8 - bits - bit % 8);
    return (row[bit / 8] >> shift) & ((1u << bits) - 1u);
}

int checkPlain(const uint8_t* data, size_t size, const BmpHeader& h, unsigned limit) {
    const size_t stride = ((static_cast<size_t>(h.width) * h.bitsPerPixel + 31) / 32) * 4;
    for (int64_t y = 0; y < h.height; ++y) {
        size_t at = h.pixelOffset + stride * static_cast<size_t>(y);
        if (at + stride > size) return -1;
        for (int64_t x = 0; x < h.width; ++x) {
            if (indexAt(data + at, x, h.bitsPerPixel) >= limit) return -1;
        }
    }
    return 0;
}

int checkRle(const uint8_t* data, size_t size, const BmpHeader& h, unsigned limit) {
    const bool four = h.compression == BMP_RLE4;
    size_t at = h.pixelOffset;
    while (at + 2 <= size) {
        const unsigned count = data[at];
        const unsigned code = data[at + 1];
        at += 2;
        if (count > 0) {  // a run: one index, or two alternating nibbles
            if (!four && code >= limit) return -1;
            if (four && ((code >> 4) >= limit || (count > 1 && (code & 15u) >= limit))) return -1;
        } else if (code == 1) {
            return 0;
        } else if (code == 2) {
            at += 2;
        } else if (code > 2) {  // literal indices, padded to a 16-bit boundary
            size_t bytes = four ? (code + 1) / 2 : code;
            if (at + bytes > size) return -1;
            for (unsigned i = 0; i < code; ++i) {
                unsigned index = four ? indexAt(data + at, i, 4) : data[at + i];
                if (index >= limit) return -1;
            }
            at += bytes + (bytes & 1);
        }
    }
    return -1;
}

}  // namespace

int checkBmpIndices(const uint8_t* data, size_t size, const BmpHeader& header) {
    if (header.bitsPerPixel > 8) return 0;
    if (header.paletteCount >= (1u << header.bitsPerPixel)) return 0;
    if (header.compression == BMP_RLE8 || header.compression == BMP_RLE4) {
        return checkRle(data, size, header, header.paletteCount);
    }
    return checkPlain(data, size, header, header.paletteCount);
}
