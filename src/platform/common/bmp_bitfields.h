// 16- and 32-bit bitmaps whose channels sit where their bit fields masks say (BI_BITFIELDS), or
// where the plain files keep them (5-5-5 and 8-8-8).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/common/bmp_header.h"

// Decodes the rows at header.pixelOffset into rgb (width x height x 3 bytes, bottom row first):
// each channel's field is shifted down and scaled to 8 bits. Any contiguous mask of up to 8 bits
// serves, in any position; an empty mask gives 0. -1 for masks that overlap, have gaps, are wider
// than 8 bits or lie outside the pixel. The header check must have seen every row in the data.
int decodeBmpBitfields(const uint8_t* data, size_t size, const BmpHeader& header, uint8_t* rgb);

// Decodes a plain 16-bit (5-5-5) or 32-bit (8-8-8, the top byte unused) file the same way, with
// the same scaling to 8 bits.
int decodeBmpDirect(const uint8_t* data, size_t size, const BmpHeader& header, uint8_t* rgb);
