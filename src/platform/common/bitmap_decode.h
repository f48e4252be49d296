// The part of bitmap decoding each backend does itself.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/common/bmp_header.h"

// Decodes a picture whose header passed parseBmpHeader and which is neither plain 24-bit, nor
// run-length encoded, nor bit fields (those are decoded in common/). Null when it cannot be.
// Safe to call from several threads at once.
BitmapImage* decodeBitmapInBackend(const uint8_t* data, size_t size, const BmpHeader& header);
