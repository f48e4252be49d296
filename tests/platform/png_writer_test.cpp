/*
 * Saves pictures with platformWritePng and checks them in two ways: the raw bytes against the PNG
 * layout, and the decoded pixels against the ones that went in. Pixels are packed RGB, three bytes
 * each with no padding between rows. The writer answers 0 for success and -1 for a refusal.
 */
#include "platform/png.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "support/bmp_fixtures.h"
#include "support/png_pixels.h"

namespace {

// A file that cannot be opened gives an empty vector, which the caller's size check then turns
// into a failure.
std::vector<unsigned char> readAll(const std::string& path) {
    std::vector<unsigned char> bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<unsigned char>(c));
    std::fclose(f);
    return bytes;
}

uint32_t bigEndian32(const std::vector<unsigned char>& b, size_t at) {
    // The first byte is widened to unsigned before the shift, since 128 or more shifted by 24 does
    // not fit an int.
    return static_cast<uint32_t>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}

TEST(PngWriter, WritesAnRgbImageOfTheGivenSize) {
    const int width = 7;
    const int height = 3;
    std::vector<unsigned char> rgb(width * height * 3);
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<unsigned char>(i * 11);
    std::string path = scratchPath("shot.png");
    ASSERT_EQ(platformWritePng(path.c_str(), width, height, rgb.data()), 0);
    std::vector<unsigned char> png = readAll(path);
    // 33 bytes are the 8 of the signature plus the 25 of the IHDR chunk (length 4, type 4, data
    // 13, CRC 4), so the fixed offsets below stay in range.
    ASSERT_GT(png.size(), 33u);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, png.begin()));
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(bigEndian32(png, 16), 7u);
    EXPECT_EQ(bigEndian32(png, 20), 3u);
    EXPECT_EQ(png[24], 8);  // bits per channel
    EXPECT_EQ(png[25], 2);  // truecolour
    // A chunk without data is 12 bytes, length, type and CRC, so the type of the last one sits 8
    // to 4 bytes before the end.
    EXPECT_EQ(std::string(png.end() - 8, png.end() - 4), "IEND");
}

// Flat areas, smooth ramps, noise and odd widths: what a fast filter or deflate level could
// get wrong shows up as a pixel that does not come back.
TEST(PngWriter, PicturesComeBackPixelForPixel) {
    struct Case {
        const char* name;
        int width;
        int height;
        unsigned char (*value)(int x, int y, int channel);
    };
    const Case cases[] = {
        {"flat", 800, 600, [](int, int, int c) { return static_cast<unsigned char>(40 * c); }},
        {"ramp", 257, 31,
         [](int x, int y, int c) { return static_cast<unsigned char>(x + 3 * y + 85 * c); }},
        {"noise", 13, 17,
         [](int x, int y, int c) {
             // The largest sum, for x 12, y 16 and channel 2, is 4370110 and fits an int; the
             // multiplication below may wrap, as unsigned arithmetic allows.
             unsigned v = static_cast<unsigned>(x * 7919 + y * 104729 + c * 1299709);
             v ^= v >> 7;
             v *= 2654435761u;
             return static_cast<unsigned char>(v >> 24);
         }},
        {"one pixel", 1, 1, [](int, int, int c) { return static_cast<unsigned char>(255 - c); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<unsigned char> rgb(static_cast<size_t>(k.width) * k.height * 3);
        for (int y = 0; y < k.height; ++y) {
            for (int x = 0; x < k.width; ++x) {
                size_t at = (static_cast<size_t>(y) * k.width + x) * 3;
                for (int c = 0; c < 3; ++c) rgb[at + c] = k.value(x, y, c);
            }
        }
        std::string path = scratchPath("roundtrip.png");
        ASSERT_EQ(platformWritePng(path.c_str(), k.width, k.height, rgb.data()), 0);
        int width = 0, height = 0;
        std::vector<unsigned char> back = decodePngRgb(path, &width, &height);
        EXPECT_EQ(width, k.width);
        EXPECT_EQ(height, k.height);
        EXPECT_TRUE(back == rgb);
    }
}

// Each call has a single bad argument, so its refusal cannot be owed to another one.
TEST(PngWriter, RefusesBadArguments) {
    unsigned char pixel[3] = {1, 2, 3};
    EXPECT_EQ(platformWritePng(scratchPath("no-such-dir/x.png").c_str(), 1, 1, pixel), -1);
    EXPECT_EQ(platformWritePng(scratchPath("zero.png").c_str(), 0, 1, pixel), -1);
    EXPECT_EQ(platformWritePng(scratchPath("null.png").c_str(), 1, 1, nullptr), -1);
    EXPECT_EQ(platformWritePng(nullptr, 1, 1, pixel), -1);
}

}  // namespace
