/*
 * Checks the time step of an elastic body against figures worked out by hand. The fixture sets up
 * a single vertex tied to the body's centre by a spring with damping, and the tests overwrite its
 * position, velocity and link constants before stepping. One test compares single steps with the
 * closed formula, the other runs many small steps and compares the result with the damped
 * oscillation they should trace. The step also refreshes face and vertex normals, which is checked
 * alongside the motion.
 */
#include "ebody/ebody.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One vertex on a centre link; its face is a triangle with two still vertices (no links).
class OscillatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(body.allocate(3, 1), 0);
        body.bodyVertices[1].position = Vector3(0, 1, 0);
        body.bodyVertices[2].position = Vector3(0, 0, 1);
        EBodyFace* face = body.bodyFaces[0];
        face->setElasticCount(3);
        for (int k = 0; k < 3; k++) face->assignVertex(&body.bodyVertices[k], k);
        // All three vertices list face 0, since their normals are gathered from the faces in these
        // lists.
        for (int i = 0; i < 3; i++) body.faceLists[i][0] = 0;
        body.links = new EBodyLink[2];
        // Edge links come first in the array and centre links start at index edgeLinkCount. The
        // edge link has stiffness 1000 and rest length 0, so the figures below would be far off if
        // it pulled.
        body.edgeLinkCount = 1;  // one edge link, which must not act
        body.linkCount = 2;
        body.links[0] = {&body.bodyVertices[0], &body.bodyVertices[1], 1000.0, 1000.0, 0.0};
        body.links[1] = {&body.bodyVertices[0], &body.centre, 5.0, 0.1, 1.0};
    }
    EBodyVertex& v() { return body.bodyVertices[0]; }
    EBody body;
};

struct StepCase {
    const char* what;
    Vector3 position, velocity;
    double stiffness, damping, restLength, dt;
    Vector3 positionAfter, velocityAfter;
};

// With mass 1 the acceleration is a = -stiffness * stretch - damping * velocity, the position
// gains v dt + a dt² / 2 and the velocity a dt. Stretched by 0.5 with stiffness 4, a is -2: the
// velocity becomes -0.04 and x goes from 1.5 to 1.4996. Moving at 2 at its rest length, a is -0.2:
// the velocity drops to 1.996 and y reaches 0.03996.
TEST_F(OscillatorTest, OneStepFigures) {
    const double c = 0.1, dt = 0.02;
    const StepCase cases[] = {
        {"at rest at its rest length", Vector3(1, 0, 0), Vector3(), 5, 0.1, 1.0, dt, Vector3(1, 0, 0), Vector3()},
        {"moving at its rest length", Vector3(1, 0, 0), Vector3(0, 2, 0), 5, c, 1.0, dt,
         Vector3(1, 2 * dt - 0.5 * c * 2 * dt * dt, 0), Vector3(0, 2 * (1 - c * dt), 0)},
        {"on the centre: damping only", Vector3(), Vector3(0, 0, 3), 5, c, 1.0, dt,
         Vector3(0, 0, 3 * dt - 0.5 * c * 3 * dt * dt), Vector3(0, 0, 3 * (1 - c * dt))},
        {"stretched by 0.5", Vector3(1.5, 0, 0), Vector3(), 4, 0, 1.0, dt,
         Vector3(1.5 - 0.5 * 2 * dt * dt, 0, 0), Vector3(-2 * dt, 0, 0)},
        {"squeezed by 0.5", Vector3(0, -0.5, 0), Vector3(), 4, 0, 1.0, dt,
         Vector3(0, -0.5 - 0.5 * 2 * dt * dt, 0), Vector3(0, -2 * dt, 0)},
        {"dt 0", Vector3(1.5, 0, 0), Vector3(1, 1, 1), 4, 0.1, 1.0, 0.0, Vector3(1.5, 0, 0), Vector3(1, 1, 1)},
    };
    for (const StepCase& s : cases) {
        v().position = s.position;
        v().velocity = s.velocity;
        body.links[1].stiffness = s.stiffness;
        body.links[1].damping = s.damping;
        body.links[1].restLength = s.restLength;
        // The normal is wiped first, so a unit length afterwards proves that this step computed
        // it, and not an earlier case.
        body.bodyFaces[0]->normal = Vector3();
        body.step(s.dt);
        EXPECT_NEAR(v().position.x, s.positionAfter.x, 1e-12) << s.what;
        EXPECT_NEAR(v().position.y, s.positionAfter.y, 1e-12) << s.what;
        EXPECT_NEAR(v().position.z, s.positionAfter.z, 1e-12) << s.what;
        EXPECT_NEAR(v().velocity.x, s.velocityAfter.x, 1e-12) << s.what;
        EXPECT_NEAR(v().velocity.y, s.velocityAfter.y, 1e-12) << s.what;
        EXPECT_NEAR(v().velocity.z, s.velocityAfter.z, 1e-12) << s.what;
        // The centre stays at the origin even while the link pulls on it; only the vertex moves.
        EXPECT_EQ(body.centre.position.length(), 0.0);
        // Face and vertex normals are fresh after every step, dt 0 included.
        EXPECT_EQ(body.bodyFaces[0]->vertices[0]->x, v().position.x) << s.what;
        if (v().position.length() > 0) {
            EXPECT_NEAR(body.bodyFaces[0]->normal.length(), 1.0, 1e-12) << s.what;
            EXPECT_NEAR(body.bodyVertices[2].normal.length(), 1.0, 1e-12) << s.what;
        }
    }
}

TEST_F(OscillatorTest, OscillatesAtRootFiveAndDecaysOverTwentySeconds) {
    // Stretched by 0.1 with stiffness 5, damping 0.1, mass 1: half a period later it is squeezed
    // by 0.1 exp(-0.05 T/2), T = 2 pi / sqrt(5 - 0.0025).
    v().position = Vector3(1.1, 0, 0);
    v().velocity = Vector3();
    const double omega = std::sqrt(5.0 - 0.0025);
    const double half = 3.14159265358979323846 / omega;
    const int steps = 20000;
    // Half a period is about 1.405, so one step is about 0.00007, small enough for the integration
    // error to stay inside the tolerance. The expected end is x of about 0.9068.
    for (int i = 0; i < steps; i++) body.step(half / steps);
    EXPECT_NEAR(v().position.x, 1.0 - 0.1 * std::exp(-0.05 * half), 2e-4);
}

}  // namespace
