// A walk over a paletted bitmap's pixels that checks every colour index has a palette entry.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/common/bmp_header.h"

// 0 when every index of the uncompressed 1, 4 or 8-bit picture is below header.paletteCount;
// -1 otherwise. Direct-colour pictures always pass.
int checkBmpIndices(const uint8_t* data, size_t size, const BmpHeader& header);
