// Web: the bitmaps common/ leaves to the backend, decoded here: the paletted depths (1, 4 and 8
// bits).
//   DEPENDENCIES: none.
//   LIMITATIONS: none known.
#include <vector>

#include "platform/common/bitmap_decode.h"
#include "platform/common/bitmap_image.h"
#include "platform/common/bmp_palette_check.h"

namespace {

// Colour of pixel x of a stored row, as blue, green, red.
void pixelOf(const uint8_t* data, const BmpHeader& header, const uint8_t* row, int x, uint8_t* bgr) {
    const int bits = header.bitsPerPixel;
    const int perByte = 8 / bits;
    // The leftmost pixel sits in a byte's highest bits. At 4 bits, x = 3 reads byte 1 with shift
    // (2 - 1 - 1) * 4 = 0, its low half.
    const int shift = (perByte - 1 - x % perByte) * bits;
    const uint32_t index = (row[x / perByte] >> shift) & ((1u << bits) - 1u);
    // A 12-byte info header goes with 3-byte palette entries, the longer ones with 4. The palette
    // follows the 14-byte file header and the info header.
    const size_t entrySize = header.infoSize == 12 ? 3 : 4;
    const uint8_t* entry = data + 14 + header.infoSize + entrySize * index;
    bgr[0] = entry[0];
    bgr[1] = entry[1];
    bgr[2] = entry[2];
}

}  // namespace

BitmapImage* decodeBitmapInBackend(const uint8_t* data, size_t size, const BmpHeader& header) {
    const int bits = header.bitsPerPixel;
    if (bits != 1 && bits != 4 && bits != 8) return nullptr;
    // Must come before the loop below: pixelOf reads rows and palette entries without bounds
    // checks of its own.
    if (checkBmpIndices(data, size, header) != 0) return nullptr;
    const int width = header.width;
    const int height = header.height;
    // Stored rows are padded to 32 bits: 10 pixels at 4 bits are 40 bits, so 8 bytes.
    const size_t stride = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
    const size_t bgrStride = (static_cast<size_t>(width) * 3 + 3) & ~static_cast<size_t>(3);
    std::vector<uint8_t> bgr(bgrStride * static_cast<size_t>(height));
    for (int stored = 0; stored < height; ++stored) {
        const uint8_t* row = data + header.pixelOffset + stride * static_cast<size_t>(stored);
        // The output has its bottom row first, so a top-down file's row 0 lands at height - 1.
        int y = header.topDown ? height - 1 - stored : stored;
        uint8_t* target = bgr.data() + bgrStride * static_cast<size_t>(y);
        for (int x = 0; x < width; ++x) pixelOf(data, header, row, x, target + 3 * x);
    }
    return bitmapFromBgrRows(bgr.data(), width, height, false);
}
