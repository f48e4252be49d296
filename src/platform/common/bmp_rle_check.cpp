/*
 * Walks the encoded stream with a cursor of column and row, writing no pixels. A run, literal or
 * line end is tested before the cursor moves, a delta by where it lands. Only an end-of-bitmap
 * code gives 0; running out of data gives -1.
 */
#include "platform/common/bmp_rle_check.h"

int checkBmpRle(const uint8_t* data, size_t size, const BmpHeader& header) {
    const bool four = header.compression == BMP_RLE4;
    const int64_t width = header.width;
    const int64_t height = header.height;
    size_t at = header.pixelOffset;
    int64_t x = 0;
    int64_t y = 0;
    while (at + 2 <= size) {
        const unsigned count = data[at];
        const unsigned code = data[at + 1];
        at += 2;
        if (count > 0) {  // a run of count pixels
            if (y >= height || x + count > width) return -1;
            x += count;
            continue;
        }
        if (code == 0) {  // end of line
            if (y >= height) return -1;
            x = 0;
            ++y;
        } else if (code == 1) {  // end of bitmap
            return 0;
        } else if (code == 2) {  // delta: move right and up
            if (at + 2 > size) return -1;
            x += data[at];
            y += data[at + 1];
            at += 2;
            // The start of the row just past the last is allowed, since an end of line after the
            // last row leads there too.
            if (x > width || y > height || (y == height && x > 0)) return -1;
        } else {  // code literal pixels, padded to a 16-bit boundary
            size_t bytes = four ? (code + 1) / 2 : code;
            // Five RLE4 pixels take 3 bytes, padded to 4.
            bytes += bytes & 1;
            if (y >= height || x + code > width || at + bytes > size) return -1;
            x += code;
            at += bytes;
        }
    }
    return -1;
}
