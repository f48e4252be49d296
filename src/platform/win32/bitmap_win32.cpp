// Win32: the paletted bitmaps, which GDI converts for us into a 24-bit DIB section. LoadImageA is
// not used: Wine's maps paletted top-down and core-header files through the screen's palette and
// gets their colours wrong.
//   DEPENDENCIES: user32, gdi32.
//   LIMITATIONS: none known beyond GDI's own.
#include "platform/common/bitmap_decode.h"
#include "platform/common/bitmap_image.h"
#include "platform/common/bmp_palette_check.h"
#include "platform/win32/windows_api.h"

namespace {

// GDI converts the file's pixels, whatever their depth and palette, into a 24-bit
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
    return convertWithGdi(data, header);
}
