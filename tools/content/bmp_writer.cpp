/*
 * Builds the bitmap in memory as 54 bytes of headers (14 for the file, 40 for the image), followed
 * by the pixel rows in reversed order.
 */
#include "bmp_writer.h"

#include <cstddef>

#include "little_endian.h"

std::vector<uint8_t> encodeBmp24(int width, int height, const std::vector<uint8_t>& rgbTopFirst) {
    // Rounds up to a multiple of 4: a width of 5 needs 15 bytes and gets 16.
    uint32_t rowBytes = (uint32_t(width) * 3 + 3) & ~3U;
    uint32_t imageBytes = rowBytes * uint32_t(height);
    std::vector<uint8_t> out;
    out.reserve(54 + imageBytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, 54 + imageBytes);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, uint32_t(width));
    put32(out, uint32_t(height));  // positive: bottom row first
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);  // BI_RGB
    put32(out, imageBytes);
    put32(out, 2835);  // 72 dpi
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (int y = height - 1; y >= 0; y--) {
        const uint8_t* row = rgbTopFirst.data() + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; x++) {
            out.push_back(row[3 * x + 2]);  // stored as blue, green, red
            out.push_back(row[3 * x + 1]);
            out.push_back(row[3 * x + 0]);
        }
        // Fills the row up to rowBytes, which keeps the data in step with the sizes in the header.
        for (uint32_t pad = uint32_t(width) * 3; pad < rowBytes; pad++) out.push_back(0);
    }
    return out;
}
