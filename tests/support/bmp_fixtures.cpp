/*
 * Builds Windows bitmap files in memory from a list of colours, and tells which colours a decoder
 * should get back from them. encodeBmp settles palette and masks first, then appends headers,
 * palette and rows to one growing byte vector, and at the end goes back to fill in the sizes it
 * could not know earlier. expectedBmpColour takes its masks from the same effectiveMasks as the
 * encoder, so both agree on how many bits a channel keeps. The last two functions help to put such
 * bytes on disk.
 */
#include "support/bmp_fixtures.h"

#include <cstdio>
#include <filesystem>

namespace {

// Low byte first, as bitmaps store their numbers; bits above the low 16 are dropped.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// Overwrites four bytes that are already in out, low byte first. There is no bounds check, so at +
// 3 must lie inside the vector.
void set32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = (v >> (8 * i)) & 0xff;
}

int maskBits(uint32_t mask) {
    int n = 0;
    for (; mask; mask >>= 1) n += mask & 1;
    return n;
}

// The position of the lowest set bit: 0x7c00 gives 10. A zero mask has to return early, as the
// loop would never meet a set bit.
int maskShift(uint32_t mask) {
    if (!mask) return 0;
    int s = 0;
    while (!(mask & 1)) {
        mask >>= 1;
        ++s;
    }
    return s;
}

// The masks a depth uses: the given ones with bit fields, the format's defaults otherwise.
void effectiveMasks(const BmpOptions& o, uint32_t masks[4]) {
    bool given = o.compression == BmpCompression::BitFields;
    if (given) {
        for (int i = 0; i < 4; ++i) masks[i] = o.masks[i];
    } else if (o.bitsPerPixel == 16) {
        masks[0] = 0x7c00;
        masks[1] = 0x03e0;
        masks[2] = 0x001f;
        masks[3] = 0;
    } else {
        masks[0] = 0xff0000;
        masks[1] = 0x00ff00;
        masks[2] = 0x0000ff;
        masks[3] = 0;
    }
}

// Fits an 8-bit channel to the width of its mask and moves it into place. With mask 0x7c00 (5
// bits, shift 10), 200 becomes 200 >> 3 = 25, stored as 25 << 10 = 0x6400. Masks wider than 8 bits
// get zeros below the value.
uint32_t packChannel(uint8_t c, uint32_t mask) {
    int n = maskBits(mask);
    if (n == 0) return 0;
    uint32_t v = n >= 8 ? static_cast<uint32_t>(c) << (n - 8) : static_cast<uint32_t>(c) >> (8 - n);
    return (v << maskShift(mask)) & mask;
}

// What is left of c after packChannel, scaled from n bits back to 8. With 5 bits, 200 is cut to 25
// and gives 25 * 255 / 31 = 205.
uint8_t widenChannel(uint8_t c, uint32_t mask) {
    int n = maskBits(mask);
    if (n == 0) return 0;
    if (n >= 8) return c;
    uint32_t v = c >> (8 - n);
    return static_cast<uint8_t>(v * 255 / ((1u << n) - 1));
}

// Encodes one row without its end marker, which the caller adds. Equal neighbours become a count
// and a value, other stretches a literal block. In 8 bits the row 5 5 5 7 8 9 gives 03 05, then 00
// 03 07 08 09 and a padding 00.
void encodeRleRow(std::vector<uint8_t>& out, const std::vector<uint8_t>& row, bool four) {
    size_t x = 0;
    size_t w = row.size();
    while (x < w) {
        size_t run = 1;
        while (x + run < w && run < 255 && row[x + run] == row[x]) ++run;
        if (run >= 2) {
            out.push_back(static_cast<uint8_t>(run));
            // A 4-bit run alternates between the two halves of its byte, so both hold the same
            // index.
            out.push_back(four ? static_cast<uint8_t>(row[x] << 4 | row[x]) : row[x]);
            x += run;
            continue;
        }
        // Literal pixels up to the next pair of equal ones.
        size_t lit = 1;
        while (x + lit < w && lit < 254 && !(x + lit + 1 < w && row[x + lit] == row[x + lit + 1])) ++lit;
        if (lit < 3) {  // absolute mode needs 3 or more: 1 and 2 are escapes
            // Stretches too short for a block go out as runs of one; in 4 bits the first pixel of
            // a run is the high half.
            for (size_t i = 0; i < lit; ++i) {
                out.push_back(1);
                out.push_back(four ? static_cast<uint8_t>(row[x + i] << 4) : row[x + i]);
            }
            x += lit;
            continue;
        }
        out.push_back(0);
        out.push_back(static_cast<uint8_t>(lit));
        size_t bytes = 0;
        if (four) {
            for (size_t i = 0; i < lit; i += 2) {
                uint8_t hi = row[x + i];
                // An odd count leaves the last low half without a pixel, so it is filled with 0.
                uint8_t lo = i + 1 < lit ? row[x + i + 1] : 0;
                out.push_back(static_cast<uint8_t>(hi << 4 | lo));
                ++bytes;
            }
        } else {
            for (size_t i = 0; i < lit; ++i) out.push_back(row[x + i]);
            bytes = lit;
        }
        // Literal blocks must end on a 16-bit boundary: 5 pixels in 4 bits take 3 bytes and one of
        // padding. The count written above leaves the padding out.
        if (bytes & 1) out.push_back(0);
        x += lit;
    }
}

}  // namespace

BmpRgb expectedBmpColour(BmpRgb c, const BmpOptions& options) {
    // Paletted depths store the colour whole in the palette, so nothing is lost.
    if (options.bitsPerPixel <= 8) return c;
    uint32_t masks[4];
    effectiveMasks(options, masks);
    return {widenChannel(c.r, masks[0]), widenChannel(c.g, masks[1]), widenChannel(c.b, masks[2])};
}

// topRowFirst must hold width * height colours, as the rows are indexed without a check.
std::vector<uint8_t> encodeBmp(int width, int height, const std::vector<BmpRgb>& topRowFirst,
                               const BmpOptions& o) {
    const int bpp = o.bitsPerPixel;
    const bool core = o.headerSize == 12;
    std::vector<BmpRgb> palette;
    std::vector<uint8_t> indices;
    if (bpp <= 8) {
        for (const BmpRgb& c : topRowFirst) {
            size_t i = 0;
            while (i < palette.size() && !(palette[i] == c)) ++i;
            // A new colour stops the search at the palette's end and is appended there, so i is
            // its index either way: red, blue, red gives 0, 1, 0.
            if (i == palette.size()) palette.push_back(c);
            indices.push_back(static_cast<uint8_t>(i));
        }
        // The core header has no entry count: its palette is always full.
        int entries = core ? 1 << bpp : o.paletteSize;
        while (static_cast<int>(palette.size()) < entries) palette.push_back({0, 0, 0});
    }
    uint32_t masks[4];
    effectiveMasks(o, masks);

    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, 0);  // file size, set below
    put32(out, 0);
    put32(out, 0);  // pixel offset, set below
    // The core header has 16-bit sizes and no fields for compression, image size or colour count.
    if (core) {
        put32(out, 12);
        put16(out, width);
        put16(out, height);
        put16(out, 1);
        put16(out, bpp);
    } else {
        uint32_t compression = 0;
        if (o.compression == BmpCompression::Rle8) compression = 1;
        if (o.compression == BmpCompression::Rle4) compression = 2;
        if (o.compression == BmpCompression::BitFields) compression = 3;
        put32(out, o.headerSize);
        put32(out, static_cast<uint32_t>(width));
        // A negative height marks rows stored top first; -2 goes out as 0xfffffffe.
        put32(out, static_cast<uint32_t>(o.topDown ? -height : height));
        put16(out, 1);
        put16(out, bpp);
        put32(out, compression);
        put32(out, 0);  // image size, set below
        put32(out, 2835);
        put32(out, 2835);
        // Counted after the palette was filled up, so the black filler entries are included.
        put32(out, bpp <= 8 ? static_cast<uint32_t>(palette.size()) : 0);
        put32(out, 0);
        // The longer headers have the masks as fields of their own, so the space is written even
        // when unused. The sizes add up: 40 + 16 for masks + 4 + 48 = 108, and 16 more make 124.
        if (o.headerSize >= 108) {
            for (int i = 0; i < 4; ++i) put32(out, o.compression == BmpCompression::BitFields ? masks[i] : 0);
            put32(out, 0x73524742);                 // 'sRGB'
            for (int i = 0; i < 12; ++i) put32(out, 0);  // end points and gamma
            if (o.headerSize >= 124) {
                put32(out, 4);  // perceptual intent
                put32(out, 0);
                put32(out, 0);
                put32(out, 0);
            }
        } else if (o.compression == BmpCompression::BitFields) {
            // With the 40-byte header the masks follow it as 12 extra bytes, which the header size
            // does not count but the pixel offset does.
            for (int i = 0; i < 3; ++i) put32(out, masks[i]);
        }
    }
    // Entries are blue, green, red, with a fourth zero byte except in the core format.
    for (const BmpRgb& c : palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        if (!core) out.push_back(0);
    }
    const size_t pixelOffset = out.size();

    for (int row = 0; row < height; ++row) {
        int y = o.topDown ? row : height - 1 - row;  // the picture row stored here
        size_t first = static_cast<size_t>(y) * width;
        // RLE rows end with a marker and skip the 4-byte padding below.
        if (o.compression == BmpCompression::Rle8 || o.compression == BmpCompression::Rle4) {
            std::vector<uint8_t> line(indices.begin() + first, indices.begin() + first + width);
            encodeRleRow(out, line, o.compression == BmpCompression::Rle4);
            out.push_back(0);
            out.push_back(row + 1 == height ? 1 : 0);  // end of line, or of the bitmap
            continue;
        }
        // Padding is counted from the row's own start, because the pixel offset need not be a
        // multiple of 4 (14 + 40 = 54).
        size_t start = out.size();
        if (bpp <= 8) {
            int perByte = 8 / bpp;
            for (int x = 0; x < width; x += perByte) {
                uint8_t byte = 0;
                for (int k = 0; k < perByte; ++k) {
                    uint8_t idx = x + k < width ? indices[first + x + k] : 0;
                    // The leftmost pixel takes the highest bits: at 4 bits the shifts are 4 and 0,
                    // at 1 bit they run from 7 down to 0.
                    byte |= static_cast<uint8_t>(idx << (8 - bpp * (k + 1)));
                }
                out.push_back(byte);
            }
        } else {
            for (int x = 0; x < width; ++x) {
                const BmpRgb& c = topRowFirst[first + x];
                if (bpp == 24) {
                    out.push_back(c.b);
                    out.push_back(c.g);
                    out.push_back(c.r);
                    continue;
                }
                // The alpha mask is set whole, which makes each pixel fully opaque.
                uint32_t v = packChannel(c.r, masks[0]) | packChannel(c.g, masks[1]) |
                             packChannel(c.b, masks[2]) | masks[3];
                if (bpp == 16) {
                    put16(out, v);
                } else {
                    put32(out, v);
                }
            }
        }
        while ((out.size() - start) % 4) out.push_back(0);
    }
    set32(out, 2, static_cast<uint32_t>(out.size()));
    set32(out, 10, static_cast<uint32_t>(pixelOffset));
    // Offset 34 is 14 bytes of file header plus 20. The core header ends at 26, so there the write
    // would hit palette or pixels.
    if (!core) set32(out, 34, static_cast<uint32_t>(out.size() - pixelOffset));
    return out;
}

bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // An empty vector's data() may be null, which fwrite must not be given even for no bytes.
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first so that the file is closed even after a short write; it can also fail
    // itself when the last buffered bytes are flushed.
    return std::fclose(f) == 0 && ok;
}

std::string scratchPath(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(MERIVANTH_BUILD_DIR) / "test-scratch";
    std::error_code ignored;
    // A folder that exists already is no error; a real failure is left to show when the file is
    // opened.
    std::filesystem::create_directories(dir, ignored);
    return (dir / name).string();
}
