// Common: run-length encoded bitmaps (RLE8 and RLE4), decoded as the platform's own reader does.
//   DEPENDENCIES: none.
//   LIMITATIONS: none known; top-down run-length files are refused before (bmp_header), as
//   Windows refuses them.
#include "platform/common/bmp_rle.h"

#include <vector>

namespace {

// Palette indices, bottom row first; nothing outside the picture is ever written.
struct IndexCanvas {
    int64_t width;
    int64_t height;
    std::vector<uint8_t> indices;
    void put(int64_t x, int64_t y, uint8_t index) {
        if (x < width && y < height) indices[static_cast<size_t>(y * width + x)] = index;
    }
};

void walkStream(const uint8_t* data, size_t size, size_t at, bool four, IndexCanvas& canvas) {
    int64_t x = 0;
    int64_t y = 0;
    while (at + 2 <= size && y < canvas.height) {
        const unsigned count = data[at];
        const unsigned code = data[at + 1];
        at += 2;
        if (count > 0) {  // count pixels of one value (two alternating nibbles in RLE4)
            for (unsigned i = 0; i < count; ++i, ++x) {
                uint8_t index = four ? (i % 2 == 0 ? code >> 4 : code & 0x0f) : code;
                canvas.put(x, y, index);
            }
        } else if (code == 0) {  // end of line
            x = 0;
            ++y;
        } else if (code == 1) {  // end of bitmap
            return;
        } else if (code == 2) {  // delta: right and up
            if (at + 2 > size) return;
            x += data[at];
            y += data[at + 1];
            at += 2;
        } else {  // code literal pixels, padded to a 16-bit boundary
            size_t bytes = four ? (code + 1) / 2 : code;
            for (unsigned i = 0; i < code; ++i, ++x) {
                size_t source = at + (four ? i / 2 : i);
                if (source >= size) return;
                uint8_t index = four ? (i % 2 == 0 ? data[source] >> 4 : data[source] & 0x0f) : data[source];
                canvas.put(x, y, index);
            }
            at += bytes + (bytes & 1);
        }
    }
}

}  // namespace

int decodeBmpRle(const uint8_t* data, size_t size, const BmpHeader& header, uint8_t* rgb) {
    IndexCanvas canvas{header.width, header.height,
                       std::vector<uint8_t>(static_cast<size_t>(header.width) * header.height, 0)};
    walkStream(data, size, header.pixelOffset, header.compression == BMP_RLE4, canvas);
    // The palette follows the info header: blue, green, red and a spare byte per entry.
    const uint8_t* palette = data + 14 + header.infoSize;
    for (size_t i = 0; i < canvas.indices.size(); ++i) {
        uint8_t index = canvas.indices[i];
        if (index >= header.paletteCount) return -1;
        rgb[3 * i] = palette[4 * index + 2];
        rgb[3 * i + 1] = palette[4 * index + 1];
        rgb[3 * i + 2] = palette[4 * index];
    }
    return 0;
}
