// The part of bitmap decoding each backend does itself.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/common/bmp_header.h"

// Decodes a paletted picture (1, 4 or 8 bits, not run-length encoded) whose header passed
// parseBmpHeader; the other kinds are decoded in common/. Null when it cannot be.
// Safe to call from several threads at once.
BitmapImage* decodeBitmapInBackend(const uint8_t* data, size_t size, const BmpHeader& header);
