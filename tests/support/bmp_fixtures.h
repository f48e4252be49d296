// A small Windows bitmap writer for tests: any depth, RLE, bit fields, top-down, the header variants.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct BmpRgb {
    uint8_t r, g, b;
    bool operator==(const BmpRgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

enum class BmpCompression { None, Rle8, Rle4, BitFields };

struct BmpOptions {
    int bitsPerPixel = 24;                  // 1, 4, 8, 16, 24 or 32
    BmpCompression compression = BmpCompression::None;
    int headerSize = 40;                    // 12 (OS/2 core), 40, 108 (V4) or 124 (V5)
    bool topDown = false;                   // negative height
    // Bit fields masks (red, green, blue, alpha) for 16 and 32 bits; alpha only in V4/V5 headers.
    uint32_t masks[4] = {0, 0, 0, 0};
    // Palette entries written; 0 means as many as the picture's distinct colours need.
    int paletteSize = 0;
};

// Encodes a picture given top row first. Paletted depths get a palette of the picture's colours in
// order of first appearance (the picture must not have more than the depth allows); 16-bit pixels
// keep the top bits of each channel as the masks say (555 when none).
std::vector<uint8_t> encodeBmp(int width, int height, const std::vector<BmpRgb>& topRowFirst,
                               const BmpOptions& options);

// What a decoder must give for the colour c at the depth in options: channels narrower than 8 bits
// scaled back to 0 .. 255, rounding down (full scale stays 255).
BmpRgb expectedBmpColour(BmpRgb c, const BmpOptions& options);

// Writes bytes to a file; true on success.
bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// A path for a scratch file under the build directory, unique per name.
std::string scratchPath(const std::string& name);
