// Bitmaps through SDL's BMP decoder, after our own header check: SDL trusts sizes and palette
// indices more than a file from outside deserves. Plain 24-bit, run-length and bit-fields files
// are decoded by our own code.
#include "platform/bitmap.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/common/bmp_bitfields.h"
#include "platform/common/bmp_header.h"
#include "platform/common/bmp_rle.h"

namespace {

// The whole file, or false. Anything past the largest sensible bitmap is refused unread.
bool readWholeFile(const char* fileName, std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(fileName, "rb");
    if (!f) return false;
    const size_t limit = 14 + 124 + 1024 + static_cast<size_t>(BMP_MAX_PIXELS) * 4 + 4 * BMP_MAX_SIDE;
    uint8_t chunk[65536];
    size_t n;
    bool ok = true;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        if (bytes.size() + n > limit) {
            ok = false;
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    if (std::ferror(f)) ok = false;
    std::fclose(f);
    return ok;
}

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

// The record and its pixels, both malloc'ed as the caller expects; null when memory runs out.
BitmapImage* allocateImage(int width, int height) {
    BitmapImage* image = static_cast<BitmapImage*>(std::malloc(sizeof(BitmapImage)));
    unsigned char* pixels =
        static_cast<unsigned char*>(std::malloc(static_cast<size_t>(width) * height * 3));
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

void freeImage(BitmapImage* image) {
    std::free(image->pixels);
    std::free(image);
}

BitmapImage* packBottomUp(SDL_Surface* rgb) {
    const size_t rowBytes = static_cast<size_t>(rgb->w) * 3;
    BitmapImage* image = allocateImage(rgb->w, rgb->h);
    if (!image) return nullptr;
    for (int y = 0; y < rgb->h; ++y) {
        const uint8_t* source = static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch;
        std::memcpy(image->pixels + rowBytes * (rgb->h - 1 - y), source, rowBytes);
    }
    return image;
}

// Run-length and bit-fields pictures are decoded here: SDL lets RLE runs spill into the next row
// and takes only the usual mask layouts.
using OwnDecoder = int (*)(const uint8_t*, size_t, const BmpHeader&, uint8_t*);

BitmapImage* decodeOwn(const uint8_t* bytes, size_t size, const BmpHeader& header, OwnDecoder decode) {
    BitmapImage* image = allocateImage(header.width, header.height);
    if (image && decode(bytes, size, header, image->pixels) != 0) {
        freeImage(image);
        return nullptr;
    }
    return image;
}

// Plain 24-bit files, all of the demo's own pictures, skip SDL's general converter: a swap of blue
// and red per pixel is all they need, and start-up reads a few megabytes of them.
BitmapImage* decodePlain24(const uint8_t* bytes, const BmpHeader& header) {
    const size_t width = static_cast<size_t>(header.width);
    const size_t height = static_cast<size_t>(header.height);
    const size_t rowBytes = width * 3;
    const size_t stride = (rowBytes + 3) & ~static_cast<size_t>(3);
    BitmapImage* image = allocateImage(header.width, header.height);
    if (!image) return nullptr;
    unsigned char* pixels = image->pixels;
    for (size_t stored = 0; stored < height; ++stored) {
        const uint8_t* source = bytes + header.pixelOffset + stored * stride;
        size_t row = header.topDown ? height - 1 - stored : stored;
        unsigned char* target = pixels + row * rowBytes;
        for (size_t x = 0; x < rowBytes; x += 3) {
            target[x] = source[x + 2];
            target[x + 1] = source[x + 1];
            target[x + 2] = source[x];
        }
    }
    return image;
}

}  // namespace

BitmapImage* platformReadBitmap(const char* fileName) {
    if (!fileName) return nullptr;
    std::vector<uint8_t> bytes;
    if (!readWholeFile(fileName, bytes)) return nullptr;
    return platformDecodeBitmap(bytes.data(), bytes.size());
}

BitmapImage* platformDecodeBitmap(const unsigned char* data, size_t size) {
    if (!data) return nullptr;
    BmpHeader header;
    if (parseBmpHeader(data, size, &header) != 0) return nullptr;
    // The header check has seen every row of an uncompressed file inside the bytes.
    if (header.compression == BMP_RGB && header.bitsPerPixel == 24) return decodePlain24(data, header);
    if (header.compression == BMP_RLE8 || header.compression == BMP_RLE4) {
        return decodeOwn(data, size, header, decodeBmpRle);
    }
    if (header.compression == BMP_BITFIELDS) return decodeOwn(data, size, header, decodeBmpBitfields);
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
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
