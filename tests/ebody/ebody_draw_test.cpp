/*
 * Draws one triangular elastic face in GL feedback mode and compares what reaches the pipeline
 * with what its corners hold. The fixture links the face to three vertices at distinct positions,
 * and each test then changes the vertices or the face's texture and alpha before calling
 * drawSmooth. Corners are found again by their x and y, not by the order they were sent.
 */
#include <gtest/gtest.h>

#include "ebody/ebody_face.h"
#include "geometry/gl_feedback.h"
#include "support/gl_test_context.h"

namespace {

struct SeamCase {
    double u[3], v[3];
    double drawnU[3], drawnV[3];
};

class EBodyDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(context.ok());
        corners[1].position = Vector3(0.5, 0, 0);
        corners[2].position = Vector3(0, 0.5, 0);
        face.setElasticCount(3);
        for (int k = 0; k < 3; k++) face.assignVertex(&corners[k], k);
        face.red = face.green = face.blue = face.alpha = 255;
        face.texture = 1;
    }
    GlTestContext context;
    EBodyVertex corners[3];
    EBodyFace face;
};

TEST_F(EBodyDrawTest, SeamRuleMovesCornersNearZeroPastOne) {
    // A coordinate that wraps from near one back to near zero is drawn past one, so the texture
    // takes the short way over the seam. In the first row 0.95, 0.05, 0.10 become 0.95, 1.05, 1.10
    // while v stays at 0.5. The second row has small values but none near one, so nothing moves.
    const SeamCase cases[] = {
        {{0.95, 0.05, 0.10}, {0.5, 0.5, 0.5}, {0.95, 1.05, 1.10}, {0.5, 0.5, 0.5}},
        {{0.5, 0.1, 0.15}, {0.5, 0.5, 0.5}, {0.5, 0.1, 0.15}, {0.5, 0.5, 0.5}},
        {{0.1, 0.9, 0.5}, {0.1, 0.1, 0.9}, {1.1, 0.9, 0.5}, {1.1, 1.1, 0.9}},
        {{0.8, 0.1, 0.5}, {0.5, 0.5, 0.5}, {0.8, 0.1, 0.5}, {0.5, 0.5, 0.5}},  // 0.8 is not wide
        {{0.9, 0.2, 0.5}, {0.5, 0.5, 0.5}, {0.9, 0.2, 0.5}, {0.5, 0.5, 0.5}},  // 0.2 is not shifted
    };
    for (const SeamCase& c : cases) {
        for (int k = 0; k < 3; k++) corners[k].texCoord = Vector3(c.u[k], c.v[k], 0);
        std::vector<FedVertex> fed = feedbackOf([&] { face.drawSmooth(); });
        for (int k = 0; k < 3; k++) {
            const FedVertex* v = fedAt(fed, corners[k].position.x, corners[k].position.y);
            ASSERT_NE(v, nullptr) << k;
            EXPECT_NEAR(v->s, c.drawnU[k], 1e-6) << c.u[0] << " corner " << k;
            EXPECT_NEAR(v->t, c.drawnV[k], 1e-6) << c.v[0] << " corner " << k;
        }
    }
}

TEST_F(EBodyDrawTest, UntexturedFaceSendsNoCoordinatesAndEachCornerItsNormal) {
    face.texture = -1;
    // Alpha is a byte scaled to the unit range: 51 / 255 = 0.2.
    face.alpha = 51;
    for (int k = 0; k < 3; k++) corners[k].normal = Vector3(0, k, 1);
    std::vector<FedVertex> fed = feedbackOf([&] { face.drawSmooth(); });
    ASSERT_EQ(fed.size(), 3u);
    for (const FedVertex& v : fed) {
        EXPECT_EQ(v.s, 7.0f);
        EXPECT_NEAR(v.a, 0.2, 1e-6);
    }
    EXPECT_NE(fedAt(fed, 0.5, 0), nullptr);
    GLdouble normal[3];
    glGetDoublev(GL_CURRENT_NORMAL, normal);
    EXPECT_EQ(normal[1], 2.0);  // the last corner's
}

}  // namespace
