/*
 * Draws one square face in feedback mode and checks what reached GL: position, colour and texture
 * coordinates per corner, and the current normal left behind. SetUp needs a working GL context
 * before anything is drawn; if that assertion fails, the test body is not run.
 */
#include <gtest/gtest.h>

#include "geometry/gl_feedback.h"
#include "geometry/planar_face.h"
#include "support/gl_test_context.h"

namespace {

class PlanarFaceDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(context.ok());
        face.setVertexCount(4);
        for (int i = 0; i < 4; i++) {
            // Index -1 takes the first free slot, so corner i lands in slot i, where the next line
            // expects it.
            face.setVertex(corners[i][0], corners[i][1], 0, -1);
            // Quarters are exact in a float, which allows the exact comparisons of s and t.
            face.setTexCoord(i * 0.25, 1 - i * 0.25, 0, i);
        }
        face.red = 255;
        face.green = 51;
        face.blue = 0;
        face.alpha = 128;
        face.normal = Vector3(0, 0, -2);  // sent as it is, not normalised
    }
    const double corners[4][2] = {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
    GlTestContext context;
    PlanarFace face;
};

TEST_F(PlanarFaceDrawTest, SendsColourNormalAndCorners) {
    std::vector<FedVertex> fed = feedbackOf([&] { face.draw(); });
    for (int i = 0; i < 4; i++) {
        const FedVertex* v = fedAt(fed, corners[i][0], corners[i][1]);
        ASSERT_NE(v, nullptr) << i;
        EXPECT_NEAR(v->r, 1.0, 1e-6);
        // Green 51 of 255 is 0.2.
        EXPECT_NEAR(v->g, 0.2, 1e-6);
        EXPECT_NEAR(v->b, 0.0, 1e-6);
        EXPECT_NEAR(v->a, 128 / 255.0, 1e-6);
    }
    GLdouble normal[3];
    glGetDoublev(GL_CURRENT_NORMAL, normal);
    EXPECT_EQ(normal[2], -2.0);
}

TEST_F(PlanarFaceDrawTest, TextureCoordinatesOnlyForTexturedFaces) {
    // Texture 0 counts as a texture; -1 does not, and then the 7 set by feedbackOf must still be
    // there.
    for (int texture : {-1, 0, 3}) {
        face.texture = texture;
        std::vector<FedVertex> fed = feedbackOf([&] { face.draw(); });
        for (int i = 0; i < 4; i++) {
            const FedVertex* v = fedAt(fed, corners[i][0], corners[i][1]);
            ASSERT_NE(v, nullptr) << i;
            EXPECT_EQ(v->s, texture >= 0 ? i * 0.25f : 7.0f) << texture;
            EXPECT_EQ(v->t, texture >= 0 ? 1 - i * 0.25f : 7.0f) << texture;
        }
    }
}

}  // namespace
