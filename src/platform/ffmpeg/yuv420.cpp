// FFmpeg: the capture's colour conversion for H.264, BGRA rows to yuv420p (yuv420.h), written
// out rather than through libswscale, which takes twice as long.
//   DEPENDENCIES: none: plain C++, also built into the platform's tests.
//   LIMITATIONS: BT.709, limited range, only.
#include "platform/ffmpeg/yuv420.h"

#include <cstddef>

namespace {

// BT.709 in 16-bit fixed point, scaled to the limited range: Y in 16..235, Cb and Cr in 16..240.
const int lumaRed = 11966;  // 0.182586 * 65536
const int lumaGreen = 40254;
const int lumaBlue = 4064;
// Each chroma row of coefficients sums to -1 or 0, so any grey comes out as 128.
const int blueRed = -6596;  // -0.100644 * 65536
const int blueGreen = -22189;
const int blueBlue = 28784;  // 0.439216 * 65536, also redRed
const int redGreen = -26145;
const int redBlue = -2639;
const int half = 1 << 15;

// No clamp is needed: white gives (255 * 56284 + (16 << 16) + half) >> 16 = 235, and black 16.
void lumaRow(const uint8_t* __restrict bgra, uint8_t* __restrict luma, int width) {
    for (int x = 0; x < width; x++) {
        const uint8_t* p = bgra + 4 * x;
        luma[x] = static_cast<uint8_t>(
            (p[2] * lumaRed + p[1] * lumaGreen + p[0] * lumaBlue + (16 << 16) + half) >> 16);
    }
}

// Sums of four pixels: the coefficients are divided by four on the way.
void chromaRow(const uint8_t* __restrict upper, const uint8_t* __restrict lower,
               uint8_t* __restrict blue, uint8_t* __restrict red, int pairs) {
    for (int x = 0; x < pairs; x++) {
        const uint8_t* a = upper + 8 * x;
        const uint8_t* b = lower + 8 * x;
        const int sumBlue = a[0] + a[4] + b[0] + b[4];
        const int sumGreen = a[1] + a[5] + b[1] + b[5];
        const int sumRed = a[2] + a[6] + b[2] + b[6];
        // The shift is 16 fraction bits plus 2 for the mean of four, so the offset and rounding
        // term are scaled by four too.
        blue[x] = static_cast<uint8_t>((sumRed * blueRed + sumGreen * blueGreen +
                                        sumBlue * blueBlue + (128 << 18) + (half << 2)) >> 18);
        red[x] = static_cast<uint8_t>((sumRed * blueBlue + sumGreen * redGreen +
                                       sumBlue * redBlue + (128 << 18) + (half << 2)) >> 18);
    }
}

}  // namespace

void convertBgraToYuv420(const uint8_t* bgra, int sourceWidth, int sourceHeight,
                         const Yuv420Planes& planes, int width, int height) {
    const size_t stride = static_cast<size_t>(sourceWidth) * 4;
    for (int y = 0; y + 1 < height; y += 2) {
        // With 1080 source rows, y = 0 reads rows 1079 and 1078; a smaller height drops the
        // picture's bottom rows.
        const uint8_t* upper = bgra + static_cast<size_t>(sourceHeight - 1 - y) * stride;
        const uint8_t* lower = upper - stride;
        lumaRow(upper, planes.luma + static_cast<ptrdiff_t>(y) * planes.lumaStride, width);
        lumaRow(lower, planes.luma + static_cast<ptrdiff_t>(y + 1) * planes.lumaStride, width);
        chromaRow(upper, lower, planes.blue + static_cast<ptrdiff_t>(y / 2) * planes.blueStride,
                  planes.red + static_cast<ptrdiff_t>(y / 2) * planes.redStride, width / 2);
    }
}
