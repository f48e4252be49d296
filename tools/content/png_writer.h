// PNG files (8-bit RGBA, no interlace), compressed by zlib at its highest level: the same bytes
// on every run.
#pragma once

#include <cstdint>
#include <vector>

// rgbaTopFirst: width x height RGBA quadruples, the top row first.
std::vector<uint8_t> encodePngRgba(int width, int height, const std::vector<uint8_t>& rgbaTopFirst);
