/*
 * Checks Matrix3 products, transposes and axis rotations against values worked out by hand and
 * against a separately written rotation formula. The spare row takes no part in the matrix
 * comparison, so tests that care about it check it on their own. setAxisRotation also re-seeds the
 * shared random generator, which is why the rotation tests run on a held clock.
 */
#include "math/matrix3.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/clock.h"
#include "platform/random.h"
#include "support/vector_near.h"

namespace {

const double pi = 3.14159265358979323846;

// Compares the three rows only; a tolerance of 0.0 asks for exact equality.
void expectMatrixNear(const Matrix3& a, const Matrix3& b, double tolerance = 1e-12) {
    expectNear(a.row0, b.row0, tolerance);
    expectNear(a.row1, b.row1, tolerance);
    expectNear(a.row2, b.row2, tolerance);
}

// All elements differ, so a swapped row or column cannot go unnoticed, and the non-zero spare
// shows whether an operation keeps or clears it.
Matrix3 sample() {
    Matrix3 m;
    m.row0 = Vector3(1, 2, 3);
    m.row1 = Vector3(-4, 5, 0.5);
    m.row2 = Vector3(7, -8, 9);
    m.spare = Vector3(11, 12, 13);
    return m;
}

// cos a I - sin a [u]x + (1 - cos a) u u^T
Matrix3 closedForm(Vector3 axis, double angle) {
    // The formula holds only for a unit axis. At angle 0, c = 1 and s = k = 0, which leaves the
    // identity.
    Vector3 u = axis.normalized();
    double c = std::cos(angle), s = std::sin(angle), k = 1 - c;
    Matrix3 r;
    r.row0 = Vector3(c + k * u.x * u.x, s * u.z + k * u.x * u.y, -s * u.y + k * u.x * u.z);
    r.row1 = Vector3(-s * u.z + k * u.y * u.x, c + k * u.y * u.y, s * u.x + k * u.y * u.z);
    r.row2 = Vector3(s * u.y + k * u.z * u.x, -s * u.x + k * u.z * u.y, c + k * u.z * u.z);
    return r;
}

// The calendar second is held still so that re-seeding is reproducible.
class RotationTest : public ::testing::Test {
protected:
    void SetUp() override { platformUseVirtualClock(60); }
    void TearDown() override { platformUseVirtualClock(0); }
};

TEST(Matrix3, DefaultIsIdentityWithZeroSpare) {
    Matrix3 m;
    expectMatrixNear(m, closedForm(Vector3(0, 0, 1), 0.0), 0.0);
    EXPECT_EQ(m.spare.length(), 0.0);
}

TEST(Matrix3, LeftProductPutsTheArgumentOnTheLeft) {
    Matrix3 a = sample(), b;
    b.row0 = Vector3(0, 1, 0);
    b.row1 = Vector3(0, 0, 1);
    b.row2 = Vector3(1, 0, 0);  // a row permutation: b x a moves a's rows up
    Matrix3 p = a.leftProduct(b);
    // Row 0 of b is (0, 1, 0) and picks a's row 1. The product the other way round would shuffle
    // columns and give (3, 1, 2).
    expectNear(p.row0, a.row1, 0.0);
    expectNear(p.row1, a.row2, 0.0);
    expectNear(p.row2, a.row0, 0.0);
    // The spare comes from the matrix the method is called on, not from the argument, whose spare
    // is zero.
    expectNear(p.spare, a.spare, 0.0);
    expectMatrixNear(a.leftProduct(Matrix3()), a, 0.0);
    expectMatrixNear(Matrix3().leftProduct(a), a, 0.0);
}

TEST(Matrix3, TransposeSwapsElementsAndKeepsSpare) {
    Matrix3 a = sample();
    Matrix3 t = a.transposed();
    EXPECT_EQ(t.row0.y, a.row1.x);
    EXPECT_EQ(t.row2.x, a.row0.z);
    expectNear(t.spare, a.spare, 0.0);
    expectMatrixNear(t.transposed(), a, 0.0);
    // Each result is a row times the vector: 1 - 3 = -2, -4 - 0.5 = -4.5, 7 - 9 = -2.
    expectNear(a.transform(Vector3(1, 0, -1)), Vector3(-2, -4.5, -2), 0.0);
}

struct RotationCase {
    Vector3 axis;
    double angle;
};

TEST_F(RotationTest, MatchesTheClosedFormWhateverTheAxisLength) {
    const RotationCase cases[] = {
        {Vector3(0, 0, 1), 0.0},          {Vector3(0, 0, 1), pi / 2},
        {Vector3(0, 0, 7), pi / 2},     {Vector3(1, 1, 1), 1.0},
        {Vector3(-3, 0.5, 2), -2.5},      {Vector3(0.001, 0, 0), pi},
        {Vector3(2, -1, 0.25), 10.0},
    };
    for (const RotationCase& c : cases) {
        // Starting from a filled matrix shows that setAxisRotation overwrites every element and
        // zeroes the spare.
        Matrix3 r = sample();
        r.setAxisRotation(c.axis, c.angle);
        expectMatrixNear(r, closedForm(c.axis, c.angle), 1e-12);
        EXPECT_EQ(r.spare.length(), 0.0);
    }
}

TEST_F(RotationTest, TurnsClockwiseSeenFromTheAxisTip) {
    Matrix3 r;
    r.setAxisRotation(Vector3(0, 0, 1), pi / 2);
    expectNear(r.transform(Vector3(1, 0, 0)), Vector3(0, -1, 0));
    r.setAxisRotation(Vector3(0, 0, 2), pi);
    expectNear(r.transform(Vector3(1, 2, 3)), Vector3(-1, -2, 3));
}

// The fourth number after seeding with the calendar second must be the next one drawn after a
// rotation, whatever the seed was before.
TEST_F(RotationTest, ReseedsFromTheCalendarSecondAndDrawsThree) {
    platformSrand(static_cast<unsigned int>(platformCalendarTime()));
    for (int i = 0; i < 3; i++) platformRand();
    int expected = platformRand();

    Matrix3 r;
    platformSrand(12345);
    r.setAxisRotation(Vector3(0, 1, 0), 0.3);
    EXPECT_EQ(platformRand(), expected);
    // This extra draw moves the sequence on; the second rotation within the same second must bring
    // it back to the same place.
    platformRand();
    r.setAxisRotation(Vector3(0, 1, 0), 0.3);
    EXPECT_EQ(platformRand(), expected);
}

}  // namespace
