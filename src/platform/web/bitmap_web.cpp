// Web: the bitmaps common/ leaves to the backend, decoded here: the paletted depths (1, 4 and 8
// bits) and plain 16 and 32-bit files, with narrow channels scaled to the full range as the Linux
// build gives them.
//   DEPENDENCIES: none.
//   LIMITATIONS: none known.
#include <vector>

#include "platform/common/bitmap_decode.h"
#include "platform/common/bitmap_image.h"
#include "platform/common/bmp_palette_check.h"

namespace {

uint32_t readLittle(const uint8_t* p, int bytes) {
    uint32_t value = 0;
    for (int i = bytes; i-- > 0;) value = value << 8 | p[i];
    return value;
}

uint8_t channelOf(uint32_t pixel, uint32_t mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (!(mask >> shift & 1u)) ++shift;
    int bits = 0;
    while (shift + bits < 32 && (mask >> (shift + bits) & 1u)) ++bits;
    uint32_t value = (pixel & mask) >> shift;
    if (bits >= 8) return static_cast<uint8_t>(value >> (bits - 8));
    return static_cast<uint8_t>(value * 255u / ((1u << bits) - 1u));
}

// Colour of pixel x of a stored row, as blue, green, red.
void pixelOf(const uint8_t* data, const BmpHeader& header, const uint8_t* row, int x, uint8_t* bgr) {
    const int bits = header.bitsPerPixel;
    if (bits <= 8) {
        const int perByte = 8 / bits;
        const int shift = (perByte - 1 - x % perByte) * bits;
        const uint32_t index = (row[x / perByte] >> shift) & ((1u << bits) - 1u);
        const size_t entrySize = header.infoSize == 12 ? 3 : 4;
        const uint8_t* entry = data + 14 + header.infoSize + entrySize * index;
        bgr[0] = entry[0];
        bgr[1] = entry[1];
        bgr[2] = entry[2];
        return;
    }
    uint32_t masks[3] = {0x7c00, 0x03e0, 0x001f};
    if (bits == 32) {
        masks[0] = 0xff0000;
        masks[1] = 0x00ff00;
        masks[2] = 0x0000ff;
    }
    uint32_t pixel = readLittle(row + x * (bits / 8), bits / 8);
    bgr[0] = channelOf(pixel, masks[2]);
    bgr[1] = channelOf(pixel, masks[1]);
    bgr[2] = channelOf(pixel, masks[0]);
}

}  // namespace

BitmapImage* decodeBitmapInBackend(const uint8_t* data, size_t size, const BmpHeader& header) {
    const int bits = header.bitsPerPixel;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 32) return nullptr;
    if (checkBmpIndices(data, size, header) != 0) return nullptr;
    const int width = header.width;
    const int height = header.height;
    const size_t stride = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
    const size_t bgrStride = (static_cast<size_t>(width) * 3 + 3) & ~static_cast<size_t>(3);
    std::vector<uint8_t> bgr(bgrStride * static_cast<size_t>(height));
    for (int stored = 0; stored < height; ++stored) {
        const uint8_t* row = data + header.pixelOffset + stride * static_cast<size_t>(stored);
        int y = header.topDown ? height - 1 - stored : stored;
        uint8_t* target = bgr.data() + bgrStride * static_cast<size_t>(y);
        for (int x = 0; x < width; ++x) pixelOf(data, header, row, x, target + 3 * x);
    }
    return bitmapFromBgrRows(bgr.data(), width, height, false);
}
