// A walk over a run-length encoded bitmap's stream that checks every run lands inside the picture.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/common/bmp_header.h"

// 0 when the RLE8 or RLE4 stream at header.pixelOffset keeps every run, literal and delta inside
// the picture and ends with its end-of-bitmap code before the file does; -1 otherwise.
int checkBmpRle(const uint8_t* data, size_t size, const BmpHeader& header);
