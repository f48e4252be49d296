// Win32: the bitmaps GDI converts for us into a 24-bit DIB section, the paletted depths; plain 16
// and 32-bit files are unpacked here. LoadImageA is not used: Wine's maps paletted top-down and
// core-header files through the screen's palette and gets their colours wrong.
//   DEPENDENCIES: user32, gdi32.
//   LIMITATIONS: none known beyond GDI's own.
#include "platform/common/bitmap_decode.h"
#include "platform/common/bitmap_image.h"
#include "platform/common/bmp_palette_check.h"
#include "platform/win32/windows_api.h"

#include <vector>

namespace {

uint32_t readLittle(const uint8_t* p, int bytes) {
    uint32_t value = 0;
    for (int i = bytes; i-- > 0;) value = value << 8 | p[i];
    return value;
}

// One channel widened to 8 bits: narrow channels scaled to full range, wide ones cut to their top.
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

// 16 and 32-bit pictures are unpacked here: GDI widens 5-bit channels by repeating their top
// bits, which is not the full-range scaling the Linux build gives.
BitmapImage* decodeDirect(const uint8_t* bytes, const BmpHeader& header) {
    const int width = header.width;
    const int height = header.height;
    const int pixelBytes = header.bitsPerPixel / 8;
    uint32_t masks[3] = {0x7c00, 0x03e0, 0x001f};
    if (header.bitsPerPixel == 32) {
        masks[0] = 0xff0000;
        masks[1] = 0x00ff00;
        masks[2] = 0x0000ff;
    }
    const size_t stride = ((static_cast<size_t>(width) * header.bitsPerPixel + 31) / 32) * 4;
    std::vector<uint8_t> bgr(((static_cast<size_t>(width) * 3 + 3) & ~static_cast<size_t>(3)) * height);
    const size_t bgrStride = bgr.size() / static_cast<size_t>(height);
    for (int stored = 0; stored < height; ++stored) {
        const uint8_t* row = bytes + header.pixelOffset + stride * static_cast<size_t>(stored);
        int y = header.topDown ? height - 1 - stored : stored;
        uint8_t* target = bgr.data() + bgrStride * static_cast<size_t>(y);
        for (int x = 0; x < width; ++x) {
            uint32_t pixel = readLittle(row + x * pixelBytes, pixelBytes);
            target[3 * x] = channelOf(pixel, masks[2]);
            target[3 * x + 1] = channelOf(pixel, masks[1]);
            target[3 * x + 2] = channelOf(pixel, masks[0]);
        }
    }
    return bitmapFromBgrRows(bgr.data(), width, height, false);
}

// GDI converts the file's pixels, whatever their depth, palette or compression, into a 24-bit
// DIB section laid out bottom row first; the rows are then packed and turned to RGB.
BitmapImage* convertWithGdi(const uint8_t* bytes, const BmpHeader& header) {
    const int width = header.width;
    const int height = header.height;
    BITMAPINFO target = {};
    target.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    target.bmiHeader.biWidth = width;
    target.bmiHeader.biHeight = height;  // positive: bottom row first
    target.bmiHeader.biPlanes = 1;
    target.bmiHeader.biBitCount = 24;
    target.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(screen, &target, DIB_RGB_COLORS, &bits, nullptr, 0);
    const auto* source = reinterpret_cast<const BITMAPINFO*>(bytes + 14);
    int rows = section ? SetDIBits(screen, section, 0, static_cast<UINT>(height),
                                   bytes + header.pixelOffset, source, DIB_RGB_COLORS)
                       : 0;
    ReleaseDC(nullptr, screen);
    GdiFlush();
    BitmapImage* image = nullptr;
    if (rows == height) image = bitmapFromBgrRows(static_cast<const uint8_t*>(bits), width, height, false);
    if (section) DeleteObject(section);
    return image;
}

}  // namespace

BitmapImage* decodeBitmapInBackend(const uint8_t* data, size_t size, const BmpHeader& header) {
    // GDI takes an index past the palette as whatever its table holds there; such a file is broken.
    if (checkBmpIndices(data, size, header) != 0) return nullptr;
    if (header.bitsPerPixel == 16 || header.bitsPerPixel == 32) return decodeDirect(data, header);
    return convertWithGdi(data, header);
}
