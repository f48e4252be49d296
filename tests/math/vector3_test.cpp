/*
 * Checks Vector3's arithmetic, products and normalising on small literal values. Most expectations
 * go through expectVector, which allows only a few units in the last place, so the inputs are
 * mainly ones whose results are exact or nearly so.
 */
#include "math/vector3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void expectVector(const Vector3& v, double x, double y, double z) {
    EXPECT_DOUBLE_EQ(v.x, x);
    EXPECT_DOUBLE_EQ(v.y, y);
    EXPECT_DOUBLE_EQ(v.z, z);
}

struct NormaliseCase {
    Vector3 in;
    bool unit;
};

TEST(Vector3, NormalisedIsUnitAboveTheThresholdAndZeroBelow) {
    // The cases bracket the length threshold: 5e-21 must still give the zero vector, while 1e-19
    // must already give length 1.
    const NormaliseCase cases[] = {
        {Vector3(0, 0, 0), false},        {Vector3(1e-21, 0, 0), false},
        {Vector3(0, 0, -5e-21), false},   {Vector3(1e-19, 0, 0), true},
        {Vector3(0, -1e-19, 0), true},    {Vector3(3, 4, 12), true},
    };
    for (const NormaliseCase& c : cases) {
        Vector3 n = c.in.normalized();
        // Dividing a zero vector by its own length would give not-a-number, so that is ruled out
        // before the length is compared.
        ASSERT_FALSE(std::isnan(n.x) || std::isnan(n.y) || std::isnan(n.z));
        EXPECT_NEAR(n.length(), c.unit ? 1.0 : 0.0, 1e-12) << c.in.x << " " << c.in.y << " " << c.in.z;
    }
    expectVector(Vector3(3, 4, 12).normalized(), 3.0 / 13, 4.0 / 13, 12.0 / 13);
}

TEST(Vector3, DotSumsFromZToX) {
    // x first would lose both ones against 1e16; z first keeps them.
    EXPECT_EQ(Vector3(1e16, 1, 1).dot(Vector3(1, 1, 1)), 1e16 + 2);
    EXPECT_DOUBLE_EQ(Vector3(1, 2, 3).dot(Vector3(4, -5, 6)), 12.0);
}

TEST(Vector3, CrossIsRightHandedAndAntiCommutative) {
    expectVector(Vector3(1, 0, 0).cross(Vector3(0, 1, 0)), 0, 0, 1);
    Vector3 a(1.5, -2, 0.25), b(-3, 0.5, 4);
    Vector3 ab = a.cross(b), ba = b.cross(a);
    expectVector(ab, -ba.x, -ba.y, -ba.z);
    // Parallel vectors have no cross product; with these binary fractions the products are exact
    // and cancel to 0.
    expectVector(a.cross(a * 3.0), 0, 0, 0);
    EXPECT_NEAR(ab.dot(a), 0.0, 1e-12);
}

TEST(Vector3, ArithmeticMakesNewValuesAndLeavesOperands) {
    Vector3 a(1, 2, 3), b(0.5, -1, 4);
    expectVector(a + b, 1.5, 1, 7);
    expectVector(a - b, 0.5, 3, -1);
    expectVector(a * 0.0, 0, 0, 0);
    expectVector(a * -1.0, -1, -2, -3);
    // The operators above must have returned new values, so both operands are still as
    // constructed.
    expectVector(a, 1, 2, 3);
    expectVector(b, 0.5, -1, 4);
    Vector3 c;
    expectVector(c, 0, 0, 0);
    c = a;
    expectVector(c, 1, 2, 3);
    EXPECT_DOUBLE_EQ(Vector3(2, 3, 6).length(), 7.0);
}

}  // namespace
