// Common: the bitmap header, read and checked before any decoder sees the file.
//   DEPENDENCIES: none.
//   LIMITATIONS: JPEG, PNG and other compressions inside a bitmap are refused, and so are
//   top-down run-length files.
#include "platform/common/bmp_header.h"

namespace {

// Bytes are combined low first, so data needs no alignment and the host's byte order does not
// matter.
uint32_t read16(const uint8_t* p) { return p[0] | p[1] << 8; }
uint32_t read32(const uint8_t* p) { return read16(p) | read16(p + 2) << 16; }

bool knownInfoSize(uint32_t size) {
    return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

bool depthMatchesCompression(int bpp, uint32_t compression) {
    switch (compression) {
    case BMP_RGB: return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
    case BMP_RLE8: return bpp == 8;
    case BMP_RLE4: return bpp == 4;
    case BMP_BITFIELDS: return bpp == 16 || bpp == 32;
    default: return false;
    }
}

}  // namespace

// Expects a freshly constructed h, since the 12-byte header branch leaves topDown at its default.
// On failure h may be partly filled.
int parseBmpHeader(const uint8_t* data, size_t size, BmpHeader* h) {
    if (!data || size < 14 + 12 || data[0] != 'B' || data[1] != 'M') return -1;
    h->pixelOffset = read32(data + 10);
    h->infoSize = read32(data + 14);
    // Once this passes, the info fields read below lie inside the data.
    if (!knownInfoSize(h->infoSize) || 14 + static_cast<size_t>(h->infoSize) > size) return -1;
    const uint8_t* info = data + 14;
    uint32_t clrUsed = 0;
    uint32_t planes = 0;
    size_t entrySize = 4;
    size_t tableStart = 14 + h->infoSize;
    if (h->infoSize == 12) {
        h->width = static_cast<int32_t>(read16(info + 4));
        h->height = static_cast<int32_t>(read16(info + 6));
        planes = read16(info + 8);
        h->bitsPerPixel = static_cast<int>(read16(info + 10));
        h->compression = BMP_RGB;
        entrySize = 3;
    } else {
        h->width = static_cast<int32_t>(read32(info + 4));
        int32_t height = static_cast<int32_t>(read32(info + 8));
        // INT32_MIN has no positive counterpart, so negating it below would overflow.
        if (height == INT32_MIN) return -1;
        h->topDown = height < 0;
        h->height = height < 0 ? -height : height;
        planes = read16(info + 12);
        h->bitsPerPixel = static_cast<int>(read16(info + 14));
        h->compression = read32(info + 16);
        clrUsed = read32(info + 32);
        if (h->infoSize == 40 && h->compression == BMP_BITFIELDS) tableStart += 12;  // the masks
    }
    if (planes != 1 || !depthMatchesCompression(h->bitsPerPixel, h->compression)) return -1;
    if (h->width <= 0 || h->height <= 0) return -1;
    // The product is taken in 64 bits; 16384 x 1024 just fits the budget, 16384 x 1025 does not.
    if (h->width > BMP_MAX_SIDE || h->height > BMP_MAX_SIDE ||
        static_cast<int64_t>(h->width) * h->height > BMP_MAX_PIXELS) {
        return BMP_HEADER_TOO_LARGE;
    }
    // Compressed bitmaps are stored bottom-up only.
    if (h->topDown && (h->compression == BMP_RLE8 || h->compression == BMP_RLE4)) return -1;

    if (h->bitsPerPixel <= 8) {
        uint32_t most = 1u << h->bitsPerPixel;
        // A zero count stands for the full palette, 256 entries at 8 bits.
        h->paletteCount = clrUsed ? clrUsed : most;
        if (h->paletteCount > most) return -1;
        // The palette must end before the pixels start: a 40-byte header with 256 four-byte
        // entries needs an offset of at least 54 + 1024 = 1078.
        if (tableStart + h->paletteCount * entrySize > h->pixelOffset) return -1;
    } else {
        h->paletteCount = 0;
        if (tableStart > h->pixelOffset) return -1;
    }
    // Keeps the subtraction below from wrapping.
    if (h->pixelOffset >= size) return -1;

    size_t available = size - h->pixelOffset;
    // The length of run-length data does not follow from the dimensions, so room for one two-byte
    // code is enough here; walkStream checks bounds as it reads.
    if (h->compression == BMP_RLE8 || h->compression == BMP_RLE4) return available >= 2 ? 0 : -1;
    // Rows are padded to 32 bits: 33 pixels at 1 bit take 8 bytes.
    size_t rowBytes = ((static_cast<size_t>(h->width) * h->bitsPerPixel + 31) / 32) * 4;
    return rowBytes * static_cast<size_t>(h->height) <= available ? 0 : -1;
}
