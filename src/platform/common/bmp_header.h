// The header of a Windows bitmap file, read and checked before any decoder sees the file.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/bitmap.h"

enum : uint32_t { BMP_RGB = 0, BMP_RLE8 = 1, BMP_RLE4 = 2, BMP_BITFIELDS = 3 };

struct BmpHeader {
    virtual ~BmpHeader() = default;
    uint32_t pixelOffset = 0;
    uint32_t infoSize = 0;      // 12 for the OS/2 core header, 40 and up otherwise
    int32_t width = 0;
    int32_t height = 0;         // always positive here
    bool topDown = false;
    int bitsPerPixel = 0;
    uint32_t compression = BMP_RGB;
    uint32_t paletteCount = 0;  // entries in use, 0 for the direct-colour depths
};

enum { BMP_HEADER_OK = 0, BMP_HEADER_BROKEN = -1, BMP_HEADER_TOO_LARGE = -2 };

// Fills header from the file's bytes and checks that it is a bitmap the decoder can take without
// reading past the end: known header size, depth and compression, sane sizes, a palette that fits,
// and, when uncompressed, all rows present. BMP_HEADER_OK when it is; BMP_HEADER_TOO_LARGE for a
// picture over the budget of platform/bitmap.h (width and height filled in), BMP_HEADER_BROKEN
// otherwise.
int parseBmpHeader(const uint8_t* data, size_t size, BmpHeader* header);
