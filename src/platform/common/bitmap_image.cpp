// Common: the decoded picture's record and pixels, malloc'ed as the contract says.
//   DEPENDENCIES: the C library's heap.
//   LIMITATIONS: none.
#include "platform/common/bitmap_image.h"

#include <cstdlib>

BitmapImage* newBitmapImage(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    auto* image = static_cast<BitmapImage*>(std::malloc(sizeof(BitmapImage)));
    auto* pixels = static_cast<unsigned char*>(
        std::malloc(static_cast<size_t>(width) * static_cast<size_t>(height) * 3));
    // Either allocation may have failed alone; free ignores null, so releasing both covers each
    // case.
    if (!image || !pixels) {
        std::free(image);
        std::free(pixels);
        return nullptr;
    }
    image->width = width;
    image->height = height;
    image->pixels = pixels;
    return image;
}

// The caller must have checked that rows holds height full strides, since the buffer's size is not
// passed in.
BitmapImage* bitmapFromBgrRows(const unsigned char* rows, int width, int height, bool topDown) {
    BitmapImage* image = newBitmapImage(width, height);
    if (!image) return nullptr;
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    // Rounds up to a multiple of four: a width of 3 gives 9 bytes of pixels and a stride of 12.
    const size_t stride = (rowBytes + 3) & ~static_cast<size_t>(3);
    for (int stored = 0; stored < height; ++stored) {
        const unsigned char* source = rows + static_cast<size_t>(stored) * stride;
        // The result is bottom row first, so a top-down picture's first stored row lands at height
        // - 1.
        int row = topDown ? height - 1 - stored : stored;
        unsigned char* target = image->pixels + static_cast<size_t>(row) * rowBytes;
        for (size_t x = 0; x < rowBytes; x += 3) {
            target[x] = source[x + 2];
            target[x + 1] = source[x + 1];
            target[x + 2] = source[x];
        }
    }
    return image;
}
