/*
 * Builds and applies rotation matrices by dot products of rows. setAxisRotation makes a
 * perpendicular basis around the axis, turns about its third direction and converts back, using
 * transposed and leftProduct; transform then applies the result to a vector.
 */
#include "math/matrix3.h"

#include <cmath>

#include "platform/clock.h"
#include "platform/random.h"

Matrix3 Matrix3::transposed() const {
    Matrix3 t;
    t.row0 = Vector3(row0.x, row1.x, row2.x);
    t.row1 = Vector3(row0.y, row1.y, row2.y);
    t.row2 = Vector3(row0.z, row1.z, row2.z);
    t.spare = spare;
    return t;
}

Matrix3 Matrix3::leftProduct(Matrix3 a) const {
    Vector3 column0(row0.x, row1.x, row2.x);
    Vector3 column1(row0.y, row1.y, row2.y);
    Vector3 column2(row0.z, row1.z, row2.z);
    Matrix3 p;
    p.row0 = Vector3(a.row0.dot(column0), a.row0.dot(column1), a.row0.dot(column2));
    p.row1 = Vector3(a.row1.dot(column0), a.row1.dot(column1), a.row1.dot(column2));
    p.row2 = Vector3(a.row2.dot(column0), a.row2.dot(column1), a.row2.dot(column2));
    p.spare = spare;
    return p;
}

Vector3 Matrix3::transform(Vector3 v) const {
    return Vector3(row0.dot(v), row1.dot(v), row2.dot(v));
}

// The axis may have any length above 1e-20; a shorter one normalizes to zero and leaves no basis
// to turn in.
void Matrix3::setAxisRotation(Vector3 axis, double angle) {
    platformSrand(static_cast<unsigned int>(platformCalendarTime()));
    Vector3 u = axis.normalized();

    // Any direction across the axis will do for the basis; a random one avoids picking the axis.
    // The cap only matters for an axis of infinities or not-a-numbers, which would loop forever.
    Vector3 q;
    int draws = 0;
    do {
        double r1 = static_cast<double>(platformRand());
        double r2 = static_cast<double>(platformRand());
        double r3 = static_cast<double>(platformRand());
        q = Vector3(r1, r2, r3);
        // Removing the part along u leaves q perpendicular to the axis; a draw almost parallel to
        // it leaves too little and is repeated.
        q = q - u * q.dot(u);
        // The negated comparison also counts a not-a-number as a failed draw.
        draws++;
    } while (!(q.dot(q) > 0.005) && draws < 100);

    Vector3 v = q.normalized();
    // v x u, not u x v, makes the turn clockwise: with u along z and v along x, w is -y, so a
    // quarter turn takes x to -y.
    Vector3 w = v.cross(u);
    Matrix3 basis;
    basis.row0 = v;
    basis.row1 = w;
    basis.row2 = u;

    double c = std::cos(angle);
    double s = std::sin(angle);
    Matrix3 rz;
    rz.row0 = Vector3(c, -s, 0.0);
    rz.row1 = Vector3(s, c, 0.0);
    rz.row2 = Vector3(0.0, 0.0, 1.0);

    Matrix3 m = rz.leftProduct(basis.transposed());
    // r is transposed basis x rz x basis: into the basis, turn, and back. The transpose serves as
    // the inverse because the rows are perpendicular unit vectors.
    Matrix3 r = basis.leftProduct(m);
    row0 = r.row0;
    row1 = r.row1;
    row2 = r.row2;
    spare = Vector3();
}
