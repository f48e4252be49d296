#include "platform/ffmpeg/yuv420.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Picture {
    int width;
    int height;
    std::vector<uint8_t> luma, blue, red;
    explicit Picture(int w, int h)
        : width(w), height(h), luma(w * h, 0), blue(w * h / 4, 0), red(w * h / 4, 0) {}
    Yuv420Planes planes() { return {luma.data(), width, blue.data(), width / 2, red.data(), width / 2}; }
};

void addPixel(std::vector<uint8_t>* bgra, int r, int g, int b) {
    bgra->push_back(static_cast<uint8_t>(b));
    bgra->push_back(static_cast<uint8_t>(g));
    bgra->push_back(static_cast<uint8_t>(r));
    bgra->push_back(255);
}

// BGRA, bottom row first, every pixel the same colour.
std::vector<uint8_t> filled(int width, int height, int r, int g, int b) {
    std::vector<uint8_t> bgra;
    for (int i = 0; i < width * height; i++) addPixel(&bgra, r, g, b);
    return bgra;
}

// The rows of bottom, then those of top.
std::vector<uint8_t> stacked(std::vector<uint8_t> bottom, const std::vector<uint8_t>& top) {
    bottom.insert(bottom.end(), top.begin(), top.end());
    return bottom;
}

// The BT.709 limited-range values, computed in floating point.
void expected(int r, int g, int b, int* y, int* cb, int* cr) {
    const double luma = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    *y = static_cast<int>(std::lround(16.0 + 219.0 * luma / 255.0));
    *cb = static_cast<int>(std::lround(128.0 + 224.0 * (b - luma) / (1.8556 * 255.0)));
    *cr = static_cast<int>(std::lround(128.0 + 224.0 * (r - luma) / (1.5748 * 255.0)));
}

struct Colour {
    int r, g, b;
};

TEST(Yuv420, PlainColoursGetTheirBt709LimitedRangeValues) {
    const Colour colours[] = {{0, 0, 0},     {255, 255, 255}, {255, 0, 0},   {0, 255, 0},
                              {0, 0, 255},   {255, 255, 0},   {0, 255, 255}, {255, 0, 255},
                              {128, 128, 128}, {200, 120, 40}, {3, 250, 90}};
    for (const Colour& c : colours) {
        Picture picture(4, 2);
        std::vector<uint8_t> bgra = filled(4, 2, c.r, c.g, c.b);
        convertBgraToYuv420(bgra.data(), 4, 2, picture.planes(), 4, 2);
        int y = 0, cb = 0, cr = 0;
        expected(c.r, c.g, c.b, &y, &cb, &cr);
        SCOPED_TRACE(testing::Message() << "rgb " << c.r << "," << c.g << "," << c.b);
        for (uint8_t value : picture.luma) EXPECT_NEAR(value, y, 1);
        for (uint8_t value : picture.blue) EXPECT_NEAR(value, cb, 1);
        for (uint8_t value : picture.red) EXPECT_NEAR(value, cr, 1);
    }
}

TEST(Yuv420, TheBottomRowFirstSourceComesOutTopRowFirst) {
    // Four rows, bottom first: black, black, white, white. The picture's top two rows are white.
    std::vector<uint8_t> bgra = stacked(filled(2, 2, 0, 0, 0), filled(2, 2, 255, 255, 255));
    Picture picture(2, 4);
    convertBgraToYuv420(bgra.data(), 2, 4, picture.planes(), 2, 4);
    EXPECT_EQ(picture.luma, (std::vector<uint8_t>{235, 235, 235, 235, 16, 16, 16, 16}));
}

TEST(Yuv420, ChromaIsTheMeanOfItsTwoByTwoPixels) {
    // Bottom row red, red; top row blue, blue: the one chroma sample is that of their mean.
    std::vector<uint8_t> bgra = stacked(filled(2, 1, 255, 0, 0), filled(2, 1, 0, 0, 255));
    Picture picture(2, 2);
    convertBgraToYuv420(bgra.data(), 2, 2, picture.planes(), 2, 2);
    int y = 0, cb = 0, cr = 0;
    expected(128, 0, 128, &y, &cb, &cr);  // the mean, 127.5, rounds either way
    EXPECT_NEAR(picture.blue[0], cb, 1);
    EXPECT_NEAR(picture.red[0], cr, 1);
}

TEST(Yuv420, AnOddSourceLosesItsLastColumnAndItsBottomRow) {
    // 3 x 3, bottom row first: the bottom row and the right column are white, the rest black.
    std::vector<uint8_t> bgra;
    for (int row = 0; row < 3; row++) {
        for (int x = 0; x < 3; x++) {
            const int v = row == 0 || x == 2 ? 255 : 0;
            addPixel(&bgra, v, v, v);
        }
    }
    Picture picture(2, 2);
    convertBgraToYuv420(bgra.data(), 3, 3, picture.planes(), 2, 2);
    EXPECT_EQ(picture.luma, (std::vector<uint8_t>{16, 16, 16, 16}));
}

}  // namespace
