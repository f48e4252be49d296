// The Windows bitmap reader.
#pragma once

#include <cstddef>
#include <cstdint>

// Largest picture accepted: 4096 x 4096 pixels' worth (48 MB decoded), sixteen times the
// demo's largest (1024 x 512), each side at most what a GL takes; small enough that no header
// can make the decoder ask for much, a run-length file of a kilobyte least of all.
enum { BMP_MAX_SIDE = 16384, BMP_BUDGET_SIDE = 4096, BMP_MAX_PIXELS = BMP_BUDGET_SIDE * BMP_BUDGET_SIDE };
// The largest file such a picture can take (the longest header, a full palette, 32 bits a pixel
// and the padding of the widest rows); the reader refuses a larger file unread.
const int64_t BMP_MAX_FILE_BYTES = 14 + 124 + 1024 + int64_t(BMP_MAX_PIXELS) * 4 + 4 * BMP_MAX_SIDE;
// The bytes at the start of a bitmap file that hold its headers (file and largest info header).
enum { BMP_HEADERS_BYTES = 14 + 124 };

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
// Whether a file of fileSize bytes that starts with these bytes (its first BMP_HEADERS_BYTES, or
// all of it when shorter) has headers the decoder would take: asked before the rest is read.
bool platformBitmapHeadersFit(const unsigned char* start, size_t startSize, size_t fileSize);
