/*
 * Checks each axis with a non-fatal expectation, so one call can report several axes at once.
 */
#include "vector_near.h"

#include <gtest/gtest.h>

void expectNear(const Vector3& v, double x, double y, double z, double tolerance) {
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

void expectNear(const Vector3& v, const Vector3& w, double tolerance) { expectNear(v, w.x, w.y, w.z, tolerance); }
