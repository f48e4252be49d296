/*
 * Decodes PNG files to packed RGB bytes and measures how far two pictures are apart. Both measures
 * load their pair through decodePair and return -1 when that fails, which no real result can be.
 */
#include "png_pixels.h"

#include <png.h>

#include <cmath>
#include <cstdlib>

// width and height are written only on success, so callers should set them beforehand.
std::vector<unsigned char> decodePngRgb(const std::string& path, int* width, int* height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    *width = static_cast<int>(image.width);
    *height = static_cast<int>(image.height);
    return rgb;
}

namespace {

// Both pictures' pixels, or false when either does not decode or their sizes differ.
bool decodePair(const std::string& pathA, const std::string& pathB, std::vector<unsigned char>& a,
                std::vector<unsigned char>& b) {
    int widthA = 0, heightA = 0, widthB = 0, heightB = 0;
    a = decodePngRgb(pathA, &widthA, &heightA);
    b = decodePngRgb(pathB, &widthB, &heightB);
    // The byte count alone would not do: 2 x 3 and 3 x 2 pictures have the same. The test for
    // empty also keeps the divisions below from dividing by zero.
    return !a.empty() && a.size() == b.size() && widthA == widthB && heightA == heightB;
}

}  // namespace

double pngRmse(const std::string& pathA, const std::string& pathB) {
    std::vector<unsigned char> a, b;
    if (!decodePair(pathA, pathB, a, b)) return -1.0;
    double sum = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double d = (static_cast<double>(a[i]) - static_cast<double>(b[i])) / 255.0;
        sum += d * d;
    }
    // The mean is over channels, three to a pixel.
    return std::sqrt(sum / static_cast<double>(a.size()));
}

double pngShareOfPixelsDiffering(const std::string& pathA, const std::string& pathB, int channelStep) {
    std::vector<unsigned char> a, b;
    if (!decodePair(pathA, pathB, a, b)) return -1.0;
    size_t differing = 0;
    for (size_t i = 0; i < a.size(); i += 3) {
        for (size_t c = i; c < i + 3; ++c) {
            // A step of 0 counts any change; the break counts a pixel once however many channels
            // differ.
            if (std::abs(static_cast<int>(a[c]) - static_cast<int>(b[c])) > channelStep) {
                ++differing;
                break;
            }
        }
    }
    return static_cast<double>(differing) / static_cast<double>(a.size() / 3);
}
