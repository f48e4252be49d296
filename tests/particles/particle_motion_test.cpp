#include "particles/particle_motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "particles/particle_fields.h"
#include "particles/particle_pieces.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "support/vector_near.h"

namespace {

// How far a step's results may be from the values worked out by hand.
const double stepTolerance = 1e-9;

// Pieces of side 0.2 centred where asked, as the builders make them.
class MotionTest : public ::testing::Test {
protected:
    void SetUp() override { platformUseVirtualClock(60); }
    void TearDown() override {
        for (RigidBody* b : bodies) releasePiece(b);
        platformUseVirtualClock(0);
    }
    RigidBody* add(Vector3 c, Vector3 v = Vector3()) {
        RigidBody* b = makeQuadPiece();
        PlanarFace* f = b->mesh->faces[0];
        f->setVertex(c.x - 0.1, c.y - 0.1, c.z, 0);
        f->setVertex(c.x + 0.1, c.y - 0.1, c.z, 1);
        f->setVertex(c.x + 0.1, c.y + 0.1, c.z, 2);
        f->setVertex(c.x - 0.1, c.y + 0.1, c.z, 3);
        f->normal = Vector3(0, 0, 1);
        // Needs the four vertices in place, since the centre is computed from the mesh.
        b->mesh->computeCentre();
        b->velocity = v;
        bodies.push_back(b);
        return b;
    }
    const Vector3& corner(RigidBody* b, int i) { return *b->mesh->faces[0]->vertices[i]; }
    std::vector<RigidBody*> bodies;
};

struct IntegrationCase {
    Vector3 velocity, acceleration;
    float dt;
    Vector3 moved, velocityAfter;
};

TEST_F(MotionTest, StepMovesByVdtPlusAdtSquared) {
    const IntegrationCase cases[] = {
        {Vector3(0, 0, 0), Vector3(2, 0, -4), 0.5f, Vector3(0.5, 0, -1), Vector3(1, 0, -2)},
        {Vector3(1, 2, 3), Vector3(0, 0, 0), 0.25f, Vector3(0.25, 0.5, 0.75), Vector3(1, 2, 3)},
        {Vector3(1, 0, 0), Vector3(0, 2, 0), -0.5f, Vector3(-0.5, 0.5, 0), Vector3(1, -1, 0)},
    };
    for (const IntegrationCase& c : cases) {
        RigidBody* b = add(Vector3(1, 1, 0), c.velocity);
        b->acceleration = c.acceleration;
        RigidBody* array[] = {b};
        stepBodies(array, 1, c.dt);
        expectNear(b->mesh->centre - Vector3(1, 1, 0), c.moved.x, c.moved.y, c.moved.z, stepTolerance);
        expectNear(corner(b, 0) - Vector3(0.9, 0.9, 0), c.moved.x, c.moved.y, c.moved.z, stepTolerance);
        expectNear(b->velocity, c.velocityAfter.x, c.velocityAfter.y, c.velocityAfter.z, stepTolerance);
        expectNear(b->stepDisplacement, c.moved.x, c.moved.y, c.moved.z, stepTolerance);
    }
}

TEST_F(MotionTest, SpinsOfAMillionthOfARadianOrLessAreSkipped) {
    const double rates[] = {1e-6, 4e-6};
    for (double rate : rates) {
        RigidBody* b = add(Vector3(0, 0, 0));
        b->angularVelocity = Vector3(0, 0, rate);
        RigidBody* array[] = {b};
        stepBodies(array, 1, 1.0f);
        stepRevolve(array, 1, 1.0f);
        // An exact comparison, as a skipped spin must leave the corner untouched. With dt = 1 the
        // rate is the angle, and 4e-6 radians shift this corner's x by about 4e-7.
        bool turned = corner(b, 0).x != -0.1;
        EXPECT_EQ(turned, rate > 1e-6) << rate;
    }
    RigidBody* b = add(Vector3(0, 0, 0));
    b->angularVelocity = Vector3(0, 0, 1e6);
    RigidBody* array[] = {b};
    // A count of zero or below must leave the array alone, which the very large spin would reveal.
    stepBodies(array, 0, 1.0f);
    stepRevolve(array, -3, 1.0f);
    EXPECT_EQ(corner(b, 0).x, -0.1);
}

TEST_F(MotionTest, WanderReseedsEvenWithNoPiece) {
    platformSrand(static_cast<unsigned int>(platformCalendarTime()));
    int expected = platformRand();
    // Puts the sequence somewhere else, so the match below can come only from stepWander seeding
    // with the held second and drawing nothing.
    platformSrand(4242);
    stepWander(nullptr, 0, 0.1f);
    EXPECT_EQ(platformRand(), expected);
}

TEST_F(MotionTest, WanderSteersInsideAndPullsBackOutside) {
    RigidBody* resting = add(Vector3(1, 0, 0));
    RigidBody* outside = add(Vector3(0, 4, 0), Vector3(1, 0, 0));
    RigidBody* moving = add(Vector3(0, 1, 0), Vector3(2, 0, 0));
    stepWander(bodies.data(), 3, 0.0f);
    expectNear(resting->acceleration, 0, 0, 0, 0);
    expectNear(outside->acceleration, 0, -10, 0, stepTolerance);

    // Only pieces inside the radius draw: the moving piece gets draws 3 and 4 of the second.
    platformSrand(static_cast<unsigned int>(platformCalendarTime()));
    randomSigned();
    randomSigned();
    float b = 30 * randomSigned();
    float t = randomSigned();
    expectNear(moving->acceleration, t, b, 0, 1e-6);

    stepWander(bodies.data(), 3, 0.0f);  // same second, same pushes
    expectNear(moving->acceleration, t, b, 0, 1e-6);
}

struct PullCase {
    Vector3 centre;
    Vector3 ring, central;
};

TEST_F(MotionTest, PullsTowardTheAxis) {
    // The ring values fit k = 2.9 * (r - 5) and a pull of -k * k * (x, y): r = 7 gives k = 5.8,
    // and r = 1 gives -11.6. The central values fit -36 * (x, y) / (r * r). In both, r counts z,
    // as (0, 3, 4) has r = 5, yet nothing pulls along z. At the origin the answer is zero, not a
    // division by zero.
    const PullCase cases[] = {
        {Vector3(3, 4, 0), Vector3(0, 0, 0), Vector3(-36 * 3 / 25.0, -36 * 4 / 25.0, 0)},
        {Vector3(1, 0, 0), Vector3(-11.6 * 11.6, 0, 0), Vector3(-36, 0, 0)},
        {Vector3(0, 3, 4), Vector3(0, 0, 0), Vector3(0, -36 * 3 / 25.0, 0)},
        {Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(0, 0, 0)},
        {Vector3(0, -7, 0), Vector3(0, 7 * 5.8 * 5.8, 0), Vector3(0, 36 / 7.0, 0)},
    };
    for (const PullCase& c : cases) {
        RigidBody* b = add(c.centre, Vector3(0.5, 0, 0));
        RigidBody* array[] = {b};
        stepRingPull(array, 1, 0.0f);
        expectNear(b->acceleration, c.ring.x, c.ring.y, c.ring.z, 1e-3);
        // Replaces the acceleration left by the ring pull instead of adding to it.
        stepCentralPull(array, 1, 0.0f);
        expectNear(b->acceleration, c.central.x, c.central.y, c.central.z, 1e-4);
        expectNear(b->velocity, 0.5, 0, 0, 0);
    }
}

// A piece flung far out when the ring pull starts (as a close pass of the central pull can fling
// one) comes back finite: the pull is held where a step can follow it, so it does not overshoot
// further at every step until its position is infinite and then not a number.
TEST_F(MotionTest, APieceFarOutUnderTheRingPullStaysFinite) {
    const Vector3 starts[] = {Vector3(-1051.5, 555.3, 0), Vector3(40, 0, 0), Vector3(0, -300, 0)};
    for (const Vector3& start : starts) {
        RigidBody* b = add(start, Vector3(900, -400, 0));
        RigidBody* array[] = {b};
        // Five seconds of steps. Unheld, the law at 40 gives k = 101.5, and k * k / 4096 is about
        // 2.5, so one step would carry the piece from 40 to about -60, further out than before.
        for (int step = 0; step < 5 * 64; ++step) stepRingPull(array, 1, 1.0f / 64.0f);
        const Vector3 c = b->mesh->centre;
        EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.z)) << start.x;
        EXPECT_LT(c.length(), 1.0e5) << start.x;
    }
    // Within sight the pull is the law's own: at 10 from the axis, k = 14.5.
    RigidBody* near = add(Vector3(10, 0, 0));
    RigidBody* array[] = {near};
    stepRingPull(array, 1, 1.0f / 64.0f);
    EXPECT_NEAR(near->acceleration.x, -14.5 * 14.5 * 10, 0.5);
}

TEST_F(MotionTest, RevolveDriftsAtHalfSpeedAndKeepsOrientation) {
    RigidBody* still = add(Vector3(1, 2, 3), Vector3(2, -4, 6));
    RigidBody* turning = add(Vector3(2, 0, 0));
    turning->angularVelocity = Vector3(0, 0, 3.14159265358979323846);
    turning->acceleration = Vector3(5, 5, 5);
    stepRevolve(bodies.data(), 2, 0.5f);
    expectNear(still->mesh->centre, 1.5, 1, 4.5, stepTolerance);
    expectNear(still->velocity, 2, -4, 6, 0);
    // A quarter turn, clockwise seen from +z, about the origin: (2, 0) goes to (0, -2), unturned.
    expectNear(turning->mesh->centre, 0, -2, 0, stepTolerance);
    expectNear(corner(turning, 0), -0.1, -2.1, 0, stepTolerance);
    expectNear(turning->velocity, 0, 0, 0, 0);
}

}  // namespace
