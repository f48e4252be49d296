/*
 * Checks the BMP reader against files built in memory. One part encodes a generated picture with
 * the fixture encoder, writes it to a scratch file, reads it back and compares each pixel; another
 * spoils such files and expects null. Hand-written run-length streams pin down what happens at the
 * picture's edges, and the closing tests cover random damage, the size budget, the header check
 * and absent files. Tables of named cases drive the parameterised suites, and the broken-file
 * table is used a second time by the header check, so a new row there has to satisfy both tests.
 */
#include "platform/bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "support/bmp_fixtures.h"

namespace {

// Frees the pixels before the struct, because the pointer to them is read out of the struct. Both
// blocks go back through std::free, so delete must not be used on either.
struct ImageDeleter {
    void operator()(BitmapImage* image) const {
        if (image) std::free(image->pixels);
        std::free(image);
    }
};
using ImagePtr = std::unique_ptr<BitmapImage, ImageDeleter>;

// Writes the bytes to a scratch file and reads that file back, giving an empty pointer when the
// reader refuses it. The write is checked with EXPECT and not ASSERT, since gtest's ASSERT macros
// return without a value and cannot stand in a function that returns one.
ImagePtr readBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string path = scratchPath(name);
    EXPECT_TRUE(writeBytes(path, bytes));
    return ImagePtr(platformReadBitmap(path.c_str()));
}

// A picture with runs in its left half and no two equal neighbours in its right half, drawn from
// colourCount colours, so the RLE writer uses both its modes.
std::vector<BmpRgb> testPicture(int width, int height, int colourCount) {
    // The casts wrap modulo 256. As 37 is odd, the red bytes of up to 256 colours all differ, so a
    // wrongly decoded index shows up as a wrong colour.
    std::vector<BmpRgb> colours;
    for (int i = 0; i < colourCount; ++i) {
        colours.push_back({static_cast<uint8_t>(i * 37 + 11), static_cast<uint8_t>(255 - i * 23),
                           static_cast<uint8_t>(i * 91 + 200)});
    }
    std::vector<BmpRgb> picture;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // With width 13 and 16 colours, row 0 starts with index 0 for x 0 to 3 and index 1 for
            // x 4 and 5; from x 6 on it jumps: 42 % 16 = 10, then 49 % 16 = 1. Adding y shifts the
            // pattern, so rows put in the wrong order are noticed.
            int index = x < width / 2 ? (x / 4 + y) % colourCount : (x * 7 + y * 3) % colourCount;
            picture.push_back(colours[index]);
        }
    }
    return picture;
}

// The defaults give an uncompressed, bottom-up picture with a 40-byte header and no masks. Masks
// are given in the order red, green, blue, alpha.
BmpOptions opts(int bpp, BmpCompression compression = BmpCompression::None, int headerSize = 40,
                bool topDown = false, uint32_t r = 0, uint32_t g = 0, uint32_t b = 0, uint32_t a = 0) {
    BmpOptions o;
    o.bitsPerPixel = bpp;
    o.compression = compression;
    o.headerSize = headerSize;
    o.topDown = topDown;
    o.masks[0] = r;
    o.masks[1] = g;
    o.masks[2] = b;
    o.masks[3] = a;
    return o;
}

struct DecodeCase {
    // Serves as the gtest case name and as the scratch file name, so it must be unique in its
    // table and hold only letters, digits and underscores.
    const char* name;
    int width;
    int height;
    // How many colours testPicture draws from; for the palette depths it must not exceed what an
    // index can hold, 16 at 4 bits for example.
    int colours;
    BmpOptions options;
};

// Test names say which case it is; the bytes of the case would say nothing.
void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.name; }

const BmpCompression BF = BmpCompression::BitFields;

// The odd sizes make row padding matter, as BMP rows are filled up to a multiple of 4 bytes: 13
// pixels of 24 bits take 39 bytes and 1 of padding, and 37 pixels of 1 bit take 5 bytes and 3 of
// padding.
const DecodeCase decodeCases[] = {
    {"bpp1", 13, 7, 2, opts(1)},
    {"bpp1_wide_rows", 37, 3, 2, opts(1)},
    {"bpp1_core_header", 13, 7, 2, opts(1, BmpCompression::None, 12)},
    {"bpp4", 13, 7, 16, opts(4)},
    {"bpp4_short_palette", 13, 7, 5, opts(4)},
    {"bpp4_top_down", 13, 7, 9, opts(4, BmpCompression::None, 40, true)},
    {"bpp8", 13, 7, 40, opts(8)},
    {"bpp8_core_header", 13, 7, 40, opts(8, BmpCompression::None, 12)},
    {"bpp8_top_down", 13, 7, 40, opts(8, BmpCompression::None, 40, true)},
    {"bpp8_v5_header", 13, 7, 40, opts(8, BmpCompression::None, 124)},
    {"rle8", 29, 9, 40, opts(8, BmpCompression::Rle8)},
    {"rle8_v4_header", 29, 9, 7, opts(8, BmpCompression::Rle8, 108)},
    {"rle4", 29, 9, 16, opts(4, BmpCompression::Rle4)},
    {"rle4_odd_literals", 23, 5, 11, opts(4, BmpCompression::Rle4)},
    {"bpp16_default_555", 13, 7, 30, opts(16)},
    {"bpp16_bitfields_565", 13, 7, 30, opts(16, BF, 40, false, 0xf800, 0x07e0, 0x001f)},
    {"bpp16_bitfields_555", 13, 7, 30, opts(16, BF, 40, false, 0x7c00, 0x03e0, 0x001f)},
    {"bpp16_v5_565_top_down", 13, 7, 30, opts(16, BF, 124, true, 0xf800, 0x07e0, 0x001f)},
    {"bpp24", 13, 7, 30, opts(24)},
    {"bpp24_top_down", 13, 7, 30, opts(24, BmpCompression::None, 40, true)},
    {"bpp24_core_header", 13, 7, 30, opts(24, BmpCompression::None, 12)},
    {"bpp24_v4_header", 13, 7, 30, opts(24, BmpCompression::None, 108)},
    {"bpp24_one_pixel", 1, 1, 1, opts(24)},
    {"bpp32", 13, 7, 30, opts(32)},
    {"bpp32_bitfields", 13, 7, 30, opts(32, BF, 40, false, 0xff0000, 0x00ff00, 0x0000ff)},
    {"bpp32_v4_rgba", 13, 7, 30, opts(32, BF, 108, false, 0xff000000, 0x00ff0000, 0x0000ff00, 0xff)},
    {"bpp32_v5_argb_top_down", 13, 7, 30,
     opts(32, BF, 124, true, 0x00ff0000, 0x0000ff00, 0x000000ff, 0xff000000)},
    // Masks in other places than the usual ones, and narrower channels.
    {"bpp32_bitfields_odd_positions", 13, 7, 30, opts(32, BF, 40, false, 0xff000000, 0x00000ff0, 0x00ff0000)},
    {"bpp32_bitfields_5_6_5_spread", 13, 7, 30, opts(32, BF, 40, false, 0xf8000000, 0x0007e000, 0x0000001f)},
    {"bpp32_v5_bitfields_no_blue", 13, 7, 30, opts(32, BF, 124, false, 0x000000ff, 0x0000ff00, 0)},
    {"bpp16_bitfields_444", 13, 7, 30, opts(16, BF, 40, false, 0x0f00, 0x00f0, 0x000f)},
    {"bpp16_bitfields_blue_on_top", 13, 7, 30, opts(16, BF, 40, true, 0x000f, 0x03f0, 0xfc00)},
    {"bpp16_v4_bitfields_8_bit_red", 13, 7, 30, opts(16, BF, 108, false, 0xff00, 0x00f0, 0x000f)},
};

class BitmapDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(BitmapDecode, GivesTheRgbTriplesBottomRowFirst) {
    const DecodeCase& c = GetParam();
    std::vector<BmpRgb> picture = testPicture(c.width, c.height, c.colours);
    ImagePtr image = readBytes(std::string(c.name) + ".bmp",
                               encodeBmp(c.width, c.height, picture, c.options));
    // These three are ASSERTs because the loop below indexes the pixels by the expected size;
    // going on with no image or a smaller one would read outside it.
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, c.width);
    ASSERT_EQ(image->height, c.height);
    int wrong = 0;
    for (int row = 0; row < c.height; ++row) {
        for (int x = 0; x < c.width; ++x) {
            // Output row 0 is the bottom row of the picture.
            BmpRgb want = expectedBmpColour(picture[(c.height - 1 - row) * c.width + x], c.options);
            // Decoded rows are packed with 3 bytes a pixel and no padding: in a 13-pixel-wide
            // picture, row 1, x 2 starts at byte (13 + 2) * 3 = 45.
            const unsigned char* got = image->pixels + (row * c.width + x) * 3;
            if (got[0] != want.r || got[1] != want.g || got[2] != want.b) {
                // Every wrong pixel is counted but only the first three are described, so a
                // decoder that fails completely does not flood the log.
                if (++wrong <= 3) {
                    ADD_FAILURE() << "row " << row << " x " << x << ": got " << int(got[0]) << ","
                                  << int(got[1]) << "," << int(got[2]) << " want " << int(want.r)
                                  << "," << int(want.g) << "," << int(want.b);
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// The case name ends the test's full name, as in
// Depths/BitmapDecode.GivesTheRgbTriplesBottomRowFirst/rle8, which lets a single case be picked
// with a filter.
INSTANTIATE_TEST_SUITE_P(Depths, BitmapDecode, ::testing::ValuesIn(decodeCases),
                         [](const ::testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

// Broken files: each starts from a good one and spoils it.
using Bytes = std::vector<uint8_t>;

// Stores v with the lowest byte first, as BMP fields are: 0x7fffffff becomes ff ff ff 7f. There is
// no bounds check, so at + 4 must not exceed the size of b.
void put32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xff;
}
uint32_t get32(const Bytes& b, size_t at) {
    // The top byte is widened to unsigned before its shift, because a byte of 0x80 or more moved
    // up by 24 does not fit a signed int. The other three stay below 2^24 and need no cast.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// Uses the 40-byte header, so the cases below can rely on fixed offsets: 10 pixel offset, 14
// header size, 18 width, 22 height, 26 planes, 28 depth, 30 compression, 46 palette count. The
// pixels or the palette can start no earlier than 14 + 40 = 54.
Bytes good(int bpp, BmpCompression compression = BmpCompression::None, int colours = 2) {
    return encodeBmp(13, 7, testPicture(13, 7, colours), opts(bpp, compression));
}

// The bytes are made by a function, so they are built when a test asks for them and afresh for
// each test that does. The start of the name matters too: the header test skips names beginning
// with index_past or bitfields.
struct BrokenCase {
    const char* name;
    std::function<Bytes()> make;
};

void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

// Sizes are picked so that the damage really bites. A 24-bit row ends in one padding byte, so
// cutting 5 bytes also loses pixel data, and 54 + 100 leaves room for just 25 of the 40 palette
// entries.
const BrokenCase brokenCases[] = {
    {"empty", [] { return Bytes(); }},
    {"magic_only", [] { return Bytes{'B', 'M'}; }},
    {"truncated_header", [] { Bytes b = good(24); b.resize(30); return b; }},
    {"truncated_pixels", [] { Bytes b = good(24); b.resize(b.size() - 5); return b; }},
    {"truncated_palette", [] { Bytes b = good(8, BmpCompression::None, 40); b.resize(54 + 100); return b; }},
    {"bad_magic", [] { Bytes b = good(24); b[0] = 'M'; return b; }},
    {"zero_width", [] { Bytes b = good(24); put32(b, 18, 0); return b; }},
    {"zero_height", [] { Bytes b = good(24); put32(b, 22, 0); return b; }},
    {"negative_width", [] { Bytes b = good(24); put32(b, 18, static_cast<uint32_t>(-13)); return b; }},
    {"most_negative_height", [] { Bytes b = good(24); put32(b, 22, 0x80000000u); return b; }},
    {"absurd_size", [] { Bytes b = good(24); put32(b, 18, 0x7fffffff); put32(b, 22, 0x7fffffff); return b; }},
    {"absurd_rle_size", [] {
         // 100000 * 100000 is 10^10, which does not fit in 32 bits, so the size has to be judged
         // without a 32-bit product.
         Bytes b = good(8, BmpCompression::Rle8, 40); put32(b, 18, 100000); put32(b, 22, 100000); return b; }},
    {"rows_past_the_end", [] { Bytes b = good(24); put32(b, 22, 70); return b; }},
    {"bad_depth", [] { Bytes b = good(24); b[28] = 7; return b; }},
    {"two_planes", [] { Bytes b = good(24); b[26] = 2; return b; }},
    {"jpeg_compression", [] { Bytes b = good(24); put32(b, 30, 4); return b; }},
    {"rle8_on_24_bits", [] { Bytes b = good(24); put32(b, 30, 1); return b; }},
    {"unknown_header_size", [] { Bytes b = good(24); put32(b, 14, 1000); return b; }},
    {"pixel_offset_past_end", [] { Bytes b = good(24); put32(b, 10, 100000); return b; }},
    {"palette_over_pixels", [] { Bytes b = good(8, BmpCompression::None, 40); put32(b, 10, 60); return b; }},
    {"too_many_palette_entries", [] { Bytes b = good(8, BmpCompression::None, 40); put32(b, 46, 300); return b; }},
    {"index_past_palette_8", [] {
         // The start of the pixels is read from the file itself. Adding 3 reaches the fourth pixel
         // of the bottom row, which gets index 5 in a picture of two colours.
         Bytes b = good(8, BmpCompression::None, 2); b[get32(b, 10) + 3] = 5; return b; }},
    {"index_past_palette_4", [] {
         // A byte holds two pixels here, so 0x7f gives pixels 2 and 3 of the bottom row the
         // indices 7 and 15, with only three colours in use.
         Bytes b = good(4, BmpCompression::None, 3); b[get32(b, 10) + 1] = 0x7f; return b; }},
    {"index_past_palette_1", [] {
         // The highest bit is the leftmost pixel, so 0x80 gives that pixel index 1 where only
         // index 0 exists.
         Bytes b = good(1, BmpCompression::None, 1); b[get32(b, 10)] = 0x80; return b; }},
    {"index_past_palette_rle8", [] {
         // A run is a count followed by an index, so offset 1 is the index of an opening run. It
         // lies inside the picture, unlike the index 99 in rleCases, which falls past the edge and
         // is accepted.
         Bytes b = good(8, BmpCompression::Rle8, 3); b[get32(b, 10) + 1] = 9; return b; }},
    {"rle8_top_down", [] {
         // A negative height means rows stored from the top, which the format does not allow for
         // run-length data.
         Bytes b = good(8, BmpCompression::Rle8, 3); put32(b, 22, static_cast<uint32_t>(-7)); return b; }},
    {"bitfields_mask_with_a_gap", [] {
         // Red covers bits 0 to 7 and 16 to 23 with a hole between. The zero blue mask is not the
         // fault: bpp32_v5_bitfields_no_blue has one and must decode.
         return encodeBmp(13, 7, testPicture(13, 7, 3), opts(32, BF, 40, false, 0x00ff00ff, 0x0000ff00, 0)); }},
    {"bitfields_mask_of_9_bits", [] {
         return encodeBmp(13, 7, testPicture(13, 7, 3), opts(32, BF, 40, false, 0x01ff0000, 0x0000ff00, 0xff)); }},
    {"bitfields_masks_overlap", [] {
         return encodeBmp(13, 7, testPicture(13, 7, 3), opts(32, BF, 40, false, 0x00ff0000, 0x00ff0000, 0xff)); }},
    {"bitfields_16_bit_mask_past_the_pixel", [] {
         // Red sits in bits 16 to 19, wholly above the 16 bits a pixel has.
         return encodeBmp(13, 7, testPicture(13, 7, 3), opts(16, BF, 40, false, 0x000f0000, 0x00f0, 0x000f)); }},
};

class BitmapBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BitmapBroken, IsRefused) {
    const BrokenCase& c = GetParam();
    // The prefix keeps these files apart from those of the other suites, even if a case name is
    // used in both.
    EXPECT_FALSE(readBytes(std::string("broken_") + c.name + ".bmp", c.make()));
}

INSTANTIATE_TEST_SUITE_P(Files, BitmapBroken, ::testing::ValuesIn(brokenCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

// Run-length streams written by hand as encoders write them, and what the picture must show: one
// string of palette indices (hexadecimal digits) per row, bottom row first.
struct RleCase {
    const char* name;
    int bitsPerPixel;
    int width;
    int height;
    Bytes stream;
    // Needs one string per row and one digit per pixel; pixels the stream leaves unwritten are
    // expected as 0.
    std::vector<std::string> rows;
};

void PrintTo(const RleCase& c, std::ostream* out) { *out << c.name; }

// Index 0 to 15 stays within a byte in each channel, red running from 5 to 245 in steps of 16, so
// no two indices share a colour and the test can turn a colour back into its index.
BmpRgb paletteColour(int index) {
    return {static_cast<uint8_t>(index * 16 + 5), static_cast<uint8_t>(250 - index * 13),
            static_cast<uint8_t>(index * 7 + 100)};
}

// Builds the file by hand so that the stream reaches the decoder exactly as the case spells it.
// Header fields not set here stay zero, and the pixels start at 54 + 4 * 16 = 118.
Bytes rleFile(const RleCase& c) {
    const int paletteSize = 16;
    Bytes b(54, 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 10, 54 + 4 * paletteSize);
    put32(b, 14, 40);
    put32(b, 18, static_cast<uint32_t>(c.width));
    put32(b, 22, static_cast<uint32_t>(c.height));
    b[26] = 1;
    b[28] = static_cast<uint8_t>(c.bitsPerPixel);
    // In the BMP header 1 stands for RLE8 and 2 for RLE4.
    put32(b, 30, c.bitsPerPixel == 8 ? 1 : 2);
    put32(b, 34, static_cast<uint32_t>(c.stream.size()));
    put32(b, 46, paletteSize);
    for (int i = 0; i < paletteSize; ++i) {
        BmpRgb colour = paletteColour(i);
        // Palette entries are stored blue first, with a fourth byte that is left zero.
        b.insert(b.end(), {colour.b, colour.g, colour.r, 0});
    }
    b.insert(b.end(), c.stream.begin(), c.stream.end());
    // Set last, as the total is known only once the palette and the stream are in.
    put32(b, 2, static_cast<uint32_t>(b.size()));
    return b;
}

// Each row of a 37-pixel picture as a widely used encoder writes it: padded to the 40-pixel line
// width, a run of 30 and a literal of 10.
Bytes rowsPaddedToTheLineWidth() {
    Bytes stream;
    for (uint8_t row = 0; row < 3; ++row) {
        // A run of 30, then 0 and 10, which announce ten literal indices. Ten is even, so no
        // filler byte has to follow them.
        stream.insert(stream.end(), {30, static_cast<uint8_t>(row + 1), 0, 10});
        for (uint8_t i = 4; i < 14; ++i) stream.push_back(i);
        // 0, 0 ends a line and 0, 1 ends the bitmap, which belongs after the last row only. Of the
        // indices 4 to 13 the picture shows 4 to 10, since 30 + 7 = 37; the last three lie past
        // the edge.
        stream.insert(stream.end(), {0, static_cast<uint8_t>(row == 2 ? 1 : 0)});
    }
    return stream;
}

// In rle8_delta_past_the_right_edge two pixels of 1 are drawn, the delta moves x from 2 to 7 in a
// row of 4, and the pixel of 3 is dropped. The end of line returns to x 0, where 2 is drawn,
// giving 1100 and 2000. A literal cut short keeps the pixels whose bytes are there: 0, 4, 1, 2
// gives 1200.
const RleCase rleCases[] = {
    {"rle8_rows_padded_to_the_line_width", 8, 37, 3, rowsPaddedToTheLineWidth(),
     {std::string(30, '1') + "456789a", std::string(30, '2') + "456789a", std::string(30, '3') + "456789a"}},
    {"rle4_rows_padded_to_the_line_width", 4, 5, 2, {0, 8, 0x12, 0x34, 0x56, 0x78, 0, 0, 8, 0x9a, 0, 1},
     {"12345", "9a9a9"}},
    {"rle8_run_does_not_spill_into_the_next_row", 8, 4, 2, {6, 1, 0, 0, 2, 2, 0, 1}, {"1111", "2200"}},
    {"rle4_run_does_not_spill_into_the_next_row", 4, 3, 2, {7, 0x12, 0, 0, 1, 0x30, 0, 1}, {"121", "300"}},
    {"rle8_delta_past_the_right_edge", 8, 4, 2, {2, 1, 0, 2, 5, 0, 1, 3, 0, 0, 1, 2, 0, 1}, {"1100", "2000"}},
    {"rle8_delta_past_the_last_row", 8, 3, 2, {3, 1, 0, 2, 0, 5, 3, 2, 0, 1}, {"111", "000"}},
    {"rle8_run_past_the_last_row", 8, 2, 1, {2, 1, 0, 0, 2, 2, 0, 1}, {"11"}},
    {"rle8_data_ends_without_end_of_bitmap", 8, 3, 2, {3, 1}, {"111", "000"}},
    {"rle8_literal_cut_short", 8, 4, 1, {0, 4, 1, 2}, {"1200"}},
    {"rle4_literal_cut_short", 4, 4, 1, {0, 4, 0x12}, {"1200"}},
    {"rle8_index_past_the_palette_beyond_the_edge", 8, 2, 1, {2, 1, 2, 99, 0, 1}, {"11"}},
};

class BitmapRle : public ::testing::TestWithParam<RleCase> {};

TEST_P(BitmapRle, ShowsWhatTheStreamPutsInsideThePicture) {
    const RleCase& c = GetParam();
    ImagePtr image = readBytes(std::string(c.name) + ".bmp", rleFile(c));
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, c.width);
    ASSERT_EQ(image->height, c.height);
    for (int row = 0; row < c.height; ++row) {
        std::string got;
        for (int x = 0; x < c.width; ++x) {
            const unsigned char* p = image->pixels + (row * c.width + x) * 3;
            // Looks the colour up in the palette to get its digit back. A colour that matches no
            // entry becomes a question mark, so the failed comparison shows where it stands in the
            // row.
            int index = 0;
            while (index < 16 && !(paletteColour(index) == BmpRgb{p[0], p[1], p[2]})) ++index;
            got += index < 16 ? "0123456789abcdef"[index] : '?';
        }
        EXPECT_EQ(got, c.rows[static_cast<size_t>(row)]) << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, BitmapRle, ::testing::ValuesIn(rleCases),
                         [](const ::testing::TestParamInfo<RleCase>& info) { return info.param.name; });

// Random damage to good files: whatever is accepted must have the size its header says. Run under
// valgrind this also shows that no decoder reads outside the file or writes outside its picture.
TEST(BitmapRead, DamagedFilesGiveNullOrTheirHeaderSize) {
    // The last file is top-down with a 124-byte header, so negative heights are damaged as well.
    // Width and height are at offsets 18 and 22 in each of these files.
    const Bytes goodFiles[] = {
        good(1), good(4, BmpCompression::None, 9), good(8, BmpCompression::None, 40),
        good(8, BmpCompression::Rle8, 40), good(4, BmpCompression::Rle4, 16), good(24),
        encodeBmp(13, 7, testPicture(13, 7, 30), opts(16, BF, 124, true, 0xf800, 0x07e0, 0x001f)),
    };
    // A fixed seed makes the damage the same on each run, so a failure can be repeated.
    std::mt19937 random(12345);
    std::string path = scratchPath("damaged.bmp");
    for (const Bytes& original : goodFiles) {
        for (int round = 0; round < 150; ++round) {
            Bytes b = original;
            int hits = 1 + random() % 4;
            for (int i = 0; i < hits; ++i) b[random() % b.size()] = static_cast<uint8_t>(random());
            // Every fifth round also cuts the file. The remainder is below the old size, so the
            // file does get shorter, possibly down to nothing.
            if (round % 5 == 0) b.resize(random() % b.size());
            ASSERT_TRUE(writeBytes(path, b));
            ImagePtr image(platformReadBitmap(path.c_str()));
            // Null is a valid answer here. Leaving before the get32 calls also matters, because a
            // cut file may be too short to hold the fields they read.
            if (!image) continue;
            int32_t height = static_cast<int32_t>(get32(b, 22));
            EXPECT_EQ(image->width, static_cast<int32_t>(get32(b, 18)));
            // A negative height marks a top-down picture, reported with its positive size. The one
            // value that cannot be negated, 0x80000000, is expected to be refused, as in
            // most_negative_height.
            EXPECT_EQ(image->height, height < 0 ? -height : height);
        }
    }
}

// A run-length file of a few bytes can claim any size: a picture over the budget is refused from
// its header, with a line saying so, before its pixels are asked for.
TEST(BitmapRead, PicturesOverTheBudgetAreRefusedFromTheirHeader) {
    // 4096 x 4096 and 16384 x 1024 are both exactly 16777216 pixels and pass, while one more
    // column, 4097 x 4096, does not. 16385 x 1 is tiny in area but still refused, so the longest
    // side has a limit of its own.
    const struct {
        uint32_t width, height;
        bool accepted;
    } cases[] = {
        {16384, 4096, false}, {4097, 4096, false}, {16385, 1, false}, {70000, 70000, false},
        {4096, 4096, true}, {16384, 1024, true}, {1024, 512, true},
    };
    for (const auto& c : cases) {
        std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        Bytes b = good(8, BmpCompression::Rle8, 40);
        put32(b, 18, c.width);
        put32(b, 22, c.height);
        ImagePtr fromMemory(platformDecodeBitmap(b.data(), b.size()));
        EXPECT_EQ(fromMemory != nullptr, c.accepted) << size;
        ::testing::internal::CaptureStderr();
        // Capturing starts after the decode from memory, so only what the file read prints is
        // compared.
        ImagePtr image = readBytes("budget-" + size + ".bmp", b);
        std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(image != nullptr, c.accepted) << size;
        if (c.accepted) {
            EXPECT_EQ(said, "") << size;
        } else {
            // Searches for the text from the colon on, which leaves open what the line puts before
            // it.
            EXPECT_NE(said.find(": a picture of " + std::to_string(c.width) + " x " + std::to_string(c.height) +
                                " pixels is more than the 4096 x 4096 pixels' worth a picture may have"),
                      std::string::npos)
                << said;
        }
    }
}

// What the archive's pictures are judged by before their pixels are read: the first bytes and
// the file's size. Every picture that decodes passes; a fault of the headers or the size does not.
TEST(BitmapRead, HeadersAreJudgedFromTheFirstBytesAndTheFileSize) {
    // Copies just the first bytes into a buffer of their own while passing the full file size, so
    // a read past the given part leaves the allocation and can be seen under valgrind. The min
    // covers files shorter than the part asked for.
    auto fits = [](const Bytes& b, size_t given) {
        Bytes start(b.begin(), b.begin() + std::min(given, b.size()));
        return platformBitmapHeadersFit(start.data(), start.size(), b.size());
    };
    const Bytes pictures[] = {good(1), good(4), good(8), good(16), good(24), good(32),
                              good(8, BmpCompression::Rle8, 3), good(4, BmpCompression::Rle4, 3)};
    for (const Bytes& b : pictures) {
        ASSERT_TRUE(ImagePtr(platformDecodeBitmap(b.data(), b.size())));
        EXPECT_TRUE(fits(b, BMP_HEADERS_BYTES));
        EXPECT_FALSE(fits(b, 20));  // fewer than the headers, of a longer file
    }
    for (const BrokenCase& c : brokenCases) {
        const std::string name = c.name;
        // find returning 0 matches only at the start of the name. A case without either prefix is
        // expected to be refused from the headers and the file size alone.
        if (name.find("index_past") == 0 || name.find("bitfields") == 0) continue;  // in the pixels
        EXPECT_FALSE(fits(c.make(), BMP_HEADERS_BYTES)) << name;
    }
}

// The results are wrapped in ImagePtr so that an image returned against expectation is still
// freed.
TEST(BitmapRead, MissingFileOrNoNameGivesNull) {
    EXPECT_FALSE(ImagePtr(platformReadBitmap(nullptr)));
    EXPECT_FALSE(ImagePtr(platformReadBitmap(scratchPath("no-such-file.bmp").c_str())));
}

}  // namespace
