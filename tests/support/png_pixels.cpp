#include "png_pixels.h"

#include <png.h>

#include <cmath>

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

double pngRmse(const std::string& pathA, const std::string& pathB) {
    int widthA = 0, heightA = 0, widthB = 0, heightB = 0;
    std::vector<unsigned char> a = decodePngRgb(pathA, &widthA, &heightA);
    std::vector<unsigned char> b = decodePngRgb(pathB, &widthB, &heightB);
    if (a.empty() || a.size() != b.size() || widthA != widthB || heightA != heightB) return -1.0;
    double sum = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double d = (static_cast<double>(a[i]) - static_cast<double>(b[i])) / 255.0;
        sum += d * d;
    }
    return std::sqrt(sum / static_cast<double>(a.size()));
}
