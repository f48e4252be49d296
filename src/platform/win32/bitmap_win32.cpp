// Win32: bitmaps through GDI, which converts any standard bitmap into a 24-bit DIB section, after
// our own header check: GDI trusts sizes and runs more than a file from outside deserves.
// LoadImageA is not used: Wine's maps paletted top-down and core-header files through the
// screen's palette and gets their colours wrong.
//   DEPENDENCIES: user32, gdi32.
//   LIMITATIONS: none known beyond GDI's own.
#include "platform/bitmap.h"
#include "platform/common/bmp_header.h"
#include "platform/common/bmp_palette_check.h"
#include "platform/common/bmp_rle_check.h"
#include "platform/win32/windows_api.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The whole file, or false. Anything past the largest sensible bitmap is refused unread.
bool readWholeFile(const char* fileName, std::vector<uint8_t>& bytes) {
    HANDLE file = CreateFileA(fileName, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size;
    const long long limit = 14 + 124 + 1024 + static_cast<long long>(BMP_MAX_PIXELS) * 4 + 4 * BMP_MAX_SIDE;
    bool ok = GetFileSizeEx(file, &size) && size.QuadPart <= limit;
    if (ok) {
        bytes.resize(static_cast<size_t>(size.QuadPart));
        DWORD got = 0;
        ok = bytes.empty() || (ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got,
                                        nullptr) && got == bytes.size());
    }
    CloseHandle(file);
    return ok;
}

// Packs bottom-up BGR rows padded to four bytes into the image the contract promises.
BitmapImage* packRgb(const uint8_t* bgr, int width, int height) {
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    const size_t stride = (rowBytes + 3) & ~static_cast<size_t>(3);
    BitmapImage* image = static_cast<BitmapImage*>(std::malloc(sizeof(BitmapImage)));
    unsigned char* pixels = static_cast<unsigned char*>(std::malloc(rowBytes * height));
    if (!image || !pixels) {
        std::free(image);
        std::free(pixels);
        return nullptr;
    }
    for (int y = 0; y < height; ++y) {
        const uint8_t* source = bgr + stride * y;
        unsigned char* target = pixels + rowBytes * y;
        for (size_t x = 0; x < rowBytes; x += 3) {
            target[x] = source[x + 2];
            target[x + 1] = source[x + 1];
            target[x + 2] = source[x];
        }
    }
    image->width = width;
    image->height = height;
    image->pixels = pixels;
    return image;
}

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
BitmapImage* decodeDirect(const std::vector<uint8_t>& bytes, const BmpHeader& header) {
    const int width = header.width;
    const int height = header.height;
    const int pixelBytes = header.bitsPerPixel / 8;
    uint32_t masks[3] = {0x7c00, 0x03e0, 0x001f};
    if (header.bitsPerPixel == 32) {
        masks[0] = 0xff0000;
        masks[1] = 0x00ff00;
        masks[2] = 0x0000ff;
    }
    if (header.compression == BMP_BITFIELDS) {
        // After a plain info header, or inside the longer ones, at the same offset.
        for (int i = 0; i < 3; ++i) masks[i] = readLittle(bytes.data() + 14 + 40 + 4 * i, 4);
    }
    const size_t stride = ((static_cast<size_t>(width) * header.bitsPerPixel + 31) / 32) * 4;
    std::vector<uint8_t> bgr(((static_cast<size_t>(width) * 3 + 3) & ~static_cast<size_t>(3)) * height);
    const size_t bgrStride = bgr.size() / static_cast<size_t>(height);
    for (int stored = 0; stored < height; ++stored) {
        const uint8_t* row = bytes.data() + header.pixelOffset + stride * static_cast<size_t>(stored);
        int y = header.topDown ? height - 1 - stored : stored;
        uint8_t* target = bgr.data() + bgrStride * static_cast<size_t>(y);
        for (int x = 0; x < width; ++x) {
            uint32_t pixel = readLittle(row + x * pixelBytes, pixelBytes);
            target[3 * x] = channelOf(pixel, masks[2]);
            target[3 * x + 1] = channelOf(pixel, masks[1]);
            target[3 * x + 2] = channelOf(pixel, masks[0]);
        }
    }
    return packRgb(bgr.data(), width, height);
}

// GDI converts the file's pixels, whatever their depth, palette or compression, into a 24-bit
// DIB section laid out bottom row first; the rows are then packed and turned to RGB.
BitmapImage* convertWithGdi(const std::vector<uint8_t>& bytes, const BmpHeader& header) {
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
    const auto* source = reinterpret_cast<const BITMAPINFO*>(bytes.data() + 14);
    int rows = section ? SetDIBits(screen, section, 0, static_cast<UINT>(height),
                                   bytes.data() + header.pixelOffset, source, DIB_RGB_COLORS)
                       : 0;
    ReleaseDC(nullptr, screen);
    GdiFlush();
    BitmapImage* image = nullptr;
    if (rows == height) image = packRgb(static_cast<const uint8_t*>(bits), width, height);
    if (section) DeleteObject(section);
    return image;
}

}  // namespace

BitmapImage* platformReadBitmap(const char* fileName) {
    if (!fileName) return nullptr;
    std::vector<uint8_t> bytes;
    BmpHeader header;
    if (!readWholeFile(fileName, bytes) || parseBmpHeader(bytes.data(), bytes.size(), &header) != 0) {
        return nullptr;
    }
    bool rle = header.compression == BMP_RLE8 || header.compression == BMP_RLE4;
    if (rle && checkBmpRle(bytes.data(), bytes.size(), header) != 0) return nullptr;
    // GDI takes an index past the palette as whatever its table holds there; such a file is broken.
    if (checkBmpIndices(bytes.data(), bytes.size(), header) != 0) return nullptr;
    if (header.bitsPerPixel == 16 || header.bitsPerPixel == 32) return decodeDirect(bytes, header);
    return convertWithGdi(bytes, header);
}
