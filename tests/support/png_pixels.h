// PNG files read back through libpng, for tests that look at what a run drew.
#pragma once

#include <string>
#include <vector>

// The pixels as RGB, top row first; empty when the file does not decode.
std::vector<unsigned char> decodePngRgb(const std::string& path, int* width, int* height);

// The root mean square difference of two pictures' channels, on a scale where 1 is white against
// black (as ImageMagick's normalised RMSE); -1 when either does not decode or their sizes differ.
double pngRmse(const std::string& pathA, const std::string& pathB);

// The share (0 to 1) of pixels where a channel of the two pictures differs by more than
// channelStep (0 to 255); -1 as for pngRmse.
double pngShareOfPixelsDiffering(const std::string& pathA, const std::string& pathB, int channelStep);
