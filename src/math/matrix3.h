// 3 x 3 matrix of rows, multiplying column vectors; the rotations of bodies and polygon groups.
#pragma once

#include "math/vector3.h"

class Matrix3 {
public:
    Matrix3() : row0(1.0, 0.0, 0.0), row1(0.0, 1.0, 0.0), row2(0.0, 0.0, 1.0) {}
    Matrix3(const Matrix3& other) = default;
    Matrix3& operator=(const Matrix3& other) = default;
    virtual ~Matrix3() {}

    Matrix3 transposed() const;
    // a x this: the argument on the left.
    Matrix3 leftProduct(Matrix3 a) const;
    Vector3 transform(Vector3 v) const;
    // Rotation by angle (radians) about axis, clockwise seen from the axis tip. Re-seeds the shared
    // random generator with the calendar second and draws from it.
    void setAxisRotation(Vector3 axis, double angle);

    Vector3 row0;
    Vector3 row1;
    Vector3 row2;
    Vector3 spare;  // takes part in no arithmetic
};
