/*
 * Vector arithmetic that returns new values and leaves its operands unchanged.
 */
#include "math/vector3.h"

#include <cmath>

double Vector3::length() const { return std::sqrt(x * x + y * y + z * z); }

Vector3 Vector3::normalized() const {
    double l = length();
    // Dividing by a zero length would spread not-a-numbers into whatever uses the result.
    if (std::fabs(l) > 1e-20) {
        return Vector3(x / l, y / l, z / l);
    }
    return Vector3(0.0, 0.0, 0.0);
}

Vector3 Vector3::operator+(Vector3 b) const { return Vector3(x + b.x, y + b.y, z + b.z); }

Vector3 Vector3::operator-(Vector3 b) const { return Vector3(x - b.x, y - b.y, z - b.z); }

Vector3 Vector3::operator*(double s) const { return Vector3(s * x, s * y, s * z); }

// Summed z first: the order the simulations' figures were made with.
double Vector3::dot(Vector3 b) const { return z * b.z + y * b.y + x * b.x; }

// Right-handed: (1, 0, 0) x (0, 1, 0) is (0, 0, 1). Swapping the operands flips the sign, and with
// it the turning direction of Matrix3::setAxisRotation.
Vector3 Vector3::cross(Vector3 b) const {
    return Vector3(y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x);
}
