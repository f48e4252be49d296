// Run-length encoded bitmaps (RLE8 and RLE4), decoded as the platform's own reader does.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/common/bmp_header.h"

// Decodes the stream at header.pixelOffset into rgb (width x height x 3 bytes, bottom row first).
// Encoders pad rows to the line width, so runs may cross the right edge: pixels past it are
// dropped. A run or delta past the last row, or the end of the data, is where the picture stops;
// pixels never reached keep palette entry 0. 0 on success, -1 when a pixel that is kept names an
// entry past the palette.
int decodeBmpRle(const uint8_t* data, size_t size, const BmpHeader& header, uint8_t* rgb);
