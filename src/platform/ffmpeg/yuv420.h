// The capture's colour conversion for H.264: the GL's BGRA rows to 8-bit yuv420p, BT.709, limited
// range, each chroma sample the mean of its 2 x 2 pixels. FFmpeg's converter takes about twice as
// long for a full-HD frame, and a capture converts every frame.
#pragma once

#include <cstdint>

struct Yuv420Planes {
    uint8_t* luma;
    int lumaStride;
    uint8_t* blue;  // Cb
    int blueStride;
    uint8_t* red;   // Cr
    int redStride;
};

// bgra: sourceWidth x sourceHeight pixels, rows packed, bottom row first (as glReadPixels leaves
// them). The planes get the picture's top-left width x height (even, and no larger than the
// source), top row first.
void convertBgraToYuv420(const uint8_t* bgra, int sourceWidth, int sourceHeight,
                         const Yuv420Planes& planes, int width, int height);
