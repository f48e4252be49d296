#include "panorama.h"

#include <cmath>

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
