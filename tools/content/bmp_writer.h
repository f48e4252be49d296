// Standard 24-bit Windows bitmaps (BITMAPINFOHEADER, bottom-up, rows padded to 4 bytes).
#pragma once

#include <cstdint>
#include <vector>

// rgbTopFirst: width x height RGB triples, the top row first.
std::vector<uint8_t> encodeBmp24(int width, int height, const std::vector<uint8_t>& rgbTopFirst);
