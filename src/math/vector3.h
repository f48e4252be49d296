// The one vector type of the simulations: positions, velocities, forces, normals, axes.
#pragma once

class Vector3 {
public:
    Vector3() : x(0.0), y(0.0), z(0.0) {}
    Vector3(double x, double y, double z) : x(x), y(y), z(z) {}
    Vector3(const Vector3& other) = default;
    Vector3& operator=(const Vector3& other) = default;
    virtual ~Vector3() {}

    double length() const;
    // This vector divided by its length, or (0, 0, 0) when the length is 1e-20 or less.
    Vector3 normalized() const;
    Vector3 operator+(Vector3 b) const;
    Vector3 operator-(Vector3 b) const;
    Vector3 operator*(double s) const;
    double dot(Vector3 b) const;
    Vector3 cross(Vector3 b) const;

    double x;
    double y;
    double z;
};
