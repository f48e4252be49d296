/*
 * Converts pixel positions of a longitude-latitude picture to unit vectors, and blurs such a
 * picture in two passes, along rows into a scratch picture and then along columns back into the
 * original.
 */
#include "panorama.h"

#include <cmath>
#include <vector>

#include "picture.h"

Direction panoramaDirection(float x, float y, int width, int height) {
    const float pi = 3.14159265f;
    Direction d;
    d.longitude = 2 * pi * x / width;
    d.latitude = pi * (0.5f - y / height);
    float c = std::cos(d.latitude);
    d.x = c * std::cos(d.longitude);
    d.y = std::sin(d.latitude);
    d.z = c * std::sin(d.longitude);
    return d;
}

void blurPanorama(Picture& picture, float sigma) {
    // sigma must be above zero, because the weights divide by its square. A sigma of 1.5 gives
    // radius 5, so eleven weights.
    const int radius = int(std::ceil(sigma * 3));
    std::vector<float> weights;
    float total = 0;
    for (int k = -radius; k <= radius; k++) {
        weights.push_back(std::exp(-0.5f * k * k / (sigma * sigma)));
        total += weights.back();
    }
    // Weights that sum to 1 leave a flat colour unchanged.
    for (float& w : weights) w /= total;
    const int width = picture.width, height = picture.height;
    Picture across(width, height);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            Colour sum;
            for (int k = -radius; k <= radius; k++) {
                // Adding width brings negative remainders back in range: column -3 of 256 becomes
                // 253.
                sum = sum + picture.at(((x + k) % width + width) % width, y) * weights[k + radius];
            }
            across.at(x, y) = sum;
        }
    }
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            Colour sum;
            for (int k = -radius; k <= radius; k++) {
                // Rows past a pole repeat the edge row.
                int row = y + k < 0 ? 0 : (y + k >= height ? height - 1 : y + k);
                sum = sum + across.at(x, row) * weights[k + radius];
            }
            picture.at(x, y) = sum;
        }
    }
}
