// SDL: the paletted bitmaps (1, 4 and 8 bits), which SDL's BMP decoder converts for us; the
// other depths are decoded by common/ (platform/bitmap.h).
//   DEPENDENCIES: SDL2.
//   LIMITATIONS: a file whose colour indices run past its palette is refused, since SDL would
//   map them to whatever its table holds there.
#include <SDL.h>

#include <cstring>

#include "platform/common/bitmap_decode.h"
#include "platform/common/bitmap_image.h"

namespace {

// SDL maps indices past the palette to whatever its table holds there; such a file is broken.
bool indicesInPalette(SDL_Surface* surface, uint32_t paletteCount) {
    // Without a palette there are no indices to check, and 256 entries cover every value a byte
    // can hold, so neither case needs a scan.
    if (!surface->format->palette || paletteCount >= 256) return true;
    // The scan reads one byte per pixel, so a paletted surface of another depth is refused.
    if (surface->format->BitsPerPixel != 8) return false;
    for (int y = 0; y < surface->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            // With 16 colours index 15 passes, while a single 16 refuses the whole bitmap.
            if (row[x] >= paletteCount) return false;
        }
    }
    return true;
}

// Copies row by row, since SDL's pitch may pad the rows and its top row comes first: at height 3,
// source row 0 lands in row 2.
BitmapImage* packBottomUp(SDL_Surface* rgb) {
    const size_t rowBytes = static_cast<size_t>(rgb->w) * 3;
    BitmapImage* image = newBitmapImage(rgb->w, rgb->h);
    if (!image) return nullptr;
    for (int y = 0; y < rgb->h; ++y) {
        const uint8_t* source = static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch;
        std::memcpy(image->pixels + rowBytes * (rgb->h - 1 - y), source, rowBytes);
    }
    return image;
}

}  // namespace

BitmapImage* decodeBitmapInBackend(const uint8_t* data, size_t size, const BmpHeader& header) {
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!stream) return nullptr;
    // The 1 has SDL close the stream, on failure too.
    SDL_Surface* decoded = SDL_LoadBMP_RW(stream, 1);
    if (!decoded) return nullptr;
    BitmapImage* image = nullptr;
    // The indices are checked before the conversion to RGB, which loses them.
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
