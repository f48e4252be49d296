// The Windows bitmap reader.
#pragma once

#include <cstddef>

// A decoded picture: 24-bit RGB, rows packed without padding, bottom row first (OpenGL's order).
// The record and the pixels are malloc'ed; the caller releases both with free.
struct BitmapImage {
    int width;
    int height;
    unsigned char* pixels;
};

// Decodes a .bmp file of any standard depth and header variant (1, 4, 8, 16, 24 and 32 bits,
// RLE, bottom-up or top-down). Null when the file cannot be read or decoded.
BitmapImage* platformReadBitmap(const char* fileName);
// The same for a file's bytes held in memory. Safe to call from several threads at once.
BitmapImage* platformDecodeBitmap(const unsigned char* data, size_t size);
