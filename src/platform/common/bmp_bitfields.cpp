// Common: 16- and 32-bit bitmaps by their bit-field masks, or the plain files' 5-5-5 and 8-8-8.
//   DEPENDENCIES: none.
//   LIMITATIONS: none known.
#include "platform/common/bmp_bitfields.h"

namespace {

uint32_t read32(const uint8_t* p) {
    // The top byte is widened first because shifting a value of 128 or more by 24 would overflow
    // int.
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

struct Field {
    uint32_t mask = 0;
    int shift = 0;
    uint32_t largest = 0;  // the field's full scale, 0 for an empty mask
};

bool makeField(uint32_t mask, int bitsPerPixel, Field* field) {
    field->mask = mask;
    // An empty mask has no set bit to end the shift loop below; largest stays 0, which channel
    // turns into 0.
    if (mask == 0) return true;
    if (bitsPerPixel == 16 && mask > 0xffffu) return false;
    while (((mask >> field->shift) & 1u) == 0) ++field->shift;
    uint32_t bits = mask >> field->shift;
    // Adding 1 to an unbroken run of ones clears them all: 0x1f & 0x20 is 0, while the gapped 0x1b
    // & 0x1c leaves 0x18.
    if ((bits & (bits + 1)) != 0 || bits > 0xffu) return false;  // a gap, or more than 8 bits
    field->largest = bits;
    return true;
}

uint8_t channel(uint32_t pixel, const Field& field) {
    if (field.largest == 0) return 0;
    uint32_t value = (pixel & field.mask) >> field.shift;
    // For a 5-bit field, 31 gives 255 and 16 gives 16 * 255 / 31 = 131, rounded down.
    return static_cast<uint8_t>(value * 255u / field.largest);
}

// The rows at header.pixelOffset, each pixel's channels taken from their fields.
void decodeFields(const uint8_t* data, const BmpHeader& header, const Field fields[3], uint8_t* rgb) {
    const size_t width = static_cast<size_t>(header.width);
    const size_t height = static_cast<size_t>(header.height);
    const size_t bytesPerPixel = static_cast<size_t>(header.bitsPerPixel / 8);
    const size_t stride = (width * bytesPerPixel + 3) & ~static_cast<size_t>(3);
    for (size_t stored = 0; stored < height; ++stored) {
        const uint8_t* source = data + header.pixelOffset + stored * stride;
        size_t row = header.topDown ? height - 1 - stored : stored;
        uint8_t* target = rgb + row * width * 3;
        for (size_t x = 0; x < width; ++x, source += bytesPerPixel) {
            uint32_t pixel = bytesPerPixel == 2 ? static_cast<uint32_t>(source[0] | source[1] << 8)
                                                : read32(source);
            for (int c = 0; c < 3; ++c) target[3 * x + c] = channel(pixel, fields[c]);
        }
    }
}

}  // namespace

int decodeBmpBitfields(const uint8_t* data, size_t size, const BmpHeader& header, uint8_t* rgb) {
    // The masks follow a 40-byte header and are the next fields of the longer ones: either way
    // they start at byte 54 of the file.
    if (size < 66) return -1;
    Field fields[3];
    for (int i = 0; i < 3; ++i) {
        // The red, green and blue masks sit at bytes 54, 58 and 62, so the last ends at byte 66,
        // the size required above.
        if (!makeField(read32(data + 54 + 4 * i), header.bitsPerPixel, &fields[i])) return -1;
    }
    if ((fields[0].mask & fields[1].mask) | (fields[0].mask & fields[2].mask) |
        (fields[1].mask & fields[2].mask)) {
        return -1;
    }
    decodeFields(data, header, fields, rgb);
    return 0;
}

int decodeBmpDirect(const uint8_t* data, size_t, const BmpHeader& header, uint8_t* rgb) {
    const bool wide = header.bitsPerPixel == 32;
    Field fields[3];
    // The results can be ignored: these masks are unbroken, at most 8 bits wide and fit their
    // depth.
    makeField(wide ? 0xff0000u : 0x7c00u, header.bitsPerPixel, &fields[0]);
    makeField(wide ? 0x00ff00u : 0x03e0u, header.bitsPerPixel, &fields[1]);
    makeField(wide ? 0x0000ffu : 0x001fu, header.bitsPerPixel, &fields[2]);
    decodeFields(data, header, fields, rgb);
    return 0;
}
