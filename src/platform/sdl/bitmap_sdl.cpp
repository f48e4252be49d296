// Bitmaps through SDL's BMP decoder, after our own header check: SDL trusts sizes and palette
// indices more than a file from outside deserves.
#include "platform/bitmap.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/common/bmp_file.h"
#include "platform/common/bitmap_image.h"

namespace {

// SDL maps indices past the palette to whatever its table holds there; such a file is broken.
bool indicesInPalette(SDL_Surface* surface, uint32_t paletteCount) {
    if (!surface->format->palette || paletteCount >= 256) return true;
    if (surface->format->BitsPerPixel != 8) return false;
    for (int y = 0; y < surface->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            if (row[x] >= paletteCount) return false;
        }
    }
    return true;
}

BitmapImage* packBottomUp(SDL_Surface* rgb) {
    const size_t rowBytes = static_cast<size_t>(rgb->w) * 3;
    BitmapImage* image = newBitmapImage(rgb->w, rgb->h);
    if (!image) return nullptr;
    unsigned char* pixels = image->pixels;
    for (int y = 0; y < rgb->h; ++y) {
        const uint8_t* source = static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch;
        std::memcpy(pixels + rowBytes * (rgb->h - 1 - y), source, rowBytes);
    }
    return image;
}

// Plain 24-bit files, all of the demo's own pictures, skip SDL's general converter: a swap of blue
// and red per pixel is all they need, and start-up reads a few megabytes of them.
BitmapImage* decodePlain24(const std::vector<uint8_t>& bytes, const BmpHeader& header) {
    return bitmapFromBgrRows(bytes.data() + header.pixelOffset, header.width, header.height,
                             header.topDown);
}

}  // namespace

BitmapImage* platformReadBitmap(const char* fileName) {
    if (!fileName) return nullptr;
    std::vector<uint8_t> bytes;
    BmpHeader header;
    if (readBmpFile(fileName, &bytes, &header) != 0) return nullptr;
    // The header check has seen every row of an uncompressed file inside the bytes.
    if (header.compression == BMP_RGB && header.bitsPerPixel == 24) return decodePlain24(bytes, header);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    SDL_Surface* decoded = SDL_LoadBMP_RW(stream, 1);
    if (!decoded) return nullptr;
    BitmapImage* image = nullptr;
    if (decoded->w == header.width && decoded->h == header.height &&
        indicesInPalette(decoded, header.paletteCount)) {
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGB24, 0);
        if (rgb) {
            image = packBottomUp(rgb);
            SDL_FreeSurface(rgb);
        }
    }
    SDL_FreeSurface(decoded);
    return image;
}
