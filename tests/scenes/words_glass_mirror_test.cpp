// Glass and mirror views: the rays traced from the eye through the still ellipsoid to the
// backdrop, and the backdrop's texture coordinates where they land, which must be those GLU gives
// the backdrop sphere itself, or the glass would not look clear.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ebody/ebody.h"
#include "geometry/gl_feedback.h"
#include "geometry/planar_face.h"
#include "platform/gl.h"
#include "scenes/glass_mirror.h"
#include "scenes/scenes.h"
#include "scenes/words_fixture.h"
#include "scenes/words_stage.h"
#include "support/gl_test_context.h"

namespace {

const double pi = 3.14159265358979323846;

double angleBetween(Vector3 a, Vector3 b) {
    return std::atan2(a.cross(b).length(), a.dot(b));
}

// Distance of two u values on the wrapping circle of the texture.
double wrapDistance(double a, double b) {
    double d = std::fabs(a - b);
    d -= std::floor(d);
    return std::fmin(d, 1.0 - d);
}

class GlassMirrorMath : public ::testing::Test {
protected:
    void SetUp() override { setPiFloat(); }
};

TEST_F(GlassMirrorMath, ARayLeavesTheBackdropOnceAtRadiusSix) {
    struct Case {
        Vector3 start, direction;
    } cases[] = {
        {Vector3(0, 0, 0), Vector3(0, 1, 0)},
        {Vector3(1, 2, 0.5), Vector3(1, -1, 0.3).normalized()},
        {Vector3(0, 5.4, 0), Vector3(0, -1, 0)},  // from the eye, through the whole sphere
        {Vector3(-1.5, 0.2, 1.1), Vector3(-0.2, 0.1, -1).normalized()},
    };
    for (const Case& c : cases) {
        Vector3 q = backdropHit(c.start, c.direction);
        EXPECT_NEAR(q.length(), 6.0, 1e-12);
        Vector3 travel = q - c.start;
        EXPECT_GT(travel.dot(c.direction), 0.0);  // forward, not back
        EXPECT_NEAR(travel.cross(c.direction).length(), 0.0, 1e-12);
    }
    // From outside, past the sphere: the ray's closest point to the centre, no square root of a
    // negative.
    Vector3 q = backdropHit(Vector3(3, 10, 0), Vector3(1, 0, 0));
    EXPECT_NEAR(q.x, 0.0, 1e-12);
    EXPECT_NEAR(q.y, 10.0, 1e-12);
    EXPECT_TRUE(std::isfinite(backdropHit(Vector3(0, 10, 0), Vector3(0, 1, 0)).y));
}

TEST_F(GlassMirrorMath, BackdropPointsGetTheirLongitudeAndLatitude) {
    const double tp = 2.0 * static_cast<double>(demoClock.piFloat);
    struct Case {
        Vector3 q;
        double glassU, mirrorU, v;
    } cases[] = {
        {Vector3(0, -6, 0), 0.5, 0.5, 0.5},  // straight ahead of the eye
        {Vector3(0, 6, 0), 0.0, 0.0, 0.5},   // behind it: phi exactly 0 stays 0
        {Vector3(-6, 0, 0), 0.25, 0.25, 0.5},
        {Vector3(6, 0, 0), 0.75, 0.75, 0.5},
        {Vector3(6 * std::sin(0.1), 6 * std::cos(0.1), 0), 1.0 - 0.1 / tp, (tp - 0.1) / tp, 0.5},
        {Vector3(0, -6 * std::cos(0.5), 6 * std::sin(0.5)), 0.5, 0.5, (0.5 + tp / 4) / (tp / 2)},
        {Vector3(0, -6 * std::cos(1.2), -6 * std::sin(1.2)), 0.5, 0.5, (-1.2 + tp / 4) / (tp / 2)},
    };
    for (const Case& c : cases) {
        Vector3 glass = glassCoordinates(c.q);
        Vector3 mirror = mirrorCoordinates(c.q);
        // With the single-precision pi a glass u of 0 may come out just below 1.
        EXPECT_LT(wrapDistance(glass.x, c.glassU), 1e-7) << c.q.x << " " << c.q.y << " " << c.q.z;
        EXPECT_NEAR(glass.y, c.v, 1e-7);
        EXPECT_NEAR(mirror.x, c.mirrorU, 1e-7) << c.q.x << " " << c.q.y << " " << c.q.z;
        EXPECT_NEAR(mirror.y, c.v, 1e-7);
        EXPECT_GE(glass.x, 0.0);
        EXPECT_LT(glass.x, 1.0);
        EXPECT_GE(mirror.x, 0.0);
    }
    EXPECT_EQ(mirrorCoordinates(Vector3(0, 6, 0)).x, 0.0);
}

// Clear glass bends the view ray across the face normal by the bend angle, never along it.
TEST_F(GlassMirrorMath, TheGlassRayBendsByItsAngleAwayFromTheNormal) {
    const Vector3 eye(0, 5.4, 0);
    const Vector3 corner(0.3, 1.0, 0.2);
    const Vector3 view = (corner - eye).normalized();
    // Head-on: nothing to bend across.
    Vector3 r = glassRay(eye, corner, view * -1.0, 0.4);
    EXPECT_NEAR(angleBetween(r, view), 0.0, 1e-12);

    const Vector3 across = view.cross(Vector3(1, 0, 0)).normalized();  // perpendicular to the view
    for (double k : {0.01, 0.2, 0.46}) {
        r = glassRay(eye, corner, across, k);
        EXPECT_NEAR(r.length(), 1.0, 1e-12);
        EXPECT_NEAR(angleBetween(r, view), k, 1e-12) << k;
        EXPECT_LT(r.dot(across), 0.0) << k;
    }
    // A slanted normal bends by less than the angle; the hardly bent glass stays within 0.01.
    r = glassRay(eye, corner, (across + view).normalized(), 0.01);
    EXPECT_LT(angleBetween(r, view), 0.01);
    EXPECT_GT(angleBetween(r, view), 0.0);
}

TEST_F(GlassMirrorMath, TheBendGrowsByOnePointFourDegreesASecondAfterEleven) {
    EXPECT_EQ(glassBendAngle(3.0), 0.01);
    EXPECT_EQ(glassBendAngle(10.999), 0.01);
    EXPECT_NEAR(glassBendAngle(11.0), 0.0, 1e-12);
    EXPECT_NEAR(glassBendAngle(12.0), 1.4 * pi / 180.0, 1e-7);
    EXPECT_NEAR(glassBendAngle(30.0), 19 * 1.4 * pi / 180.0, 1e-6);  // about 0.46
}

TEST_F(GlassMirrorMath, TheMirrorRayIsTheViewRayReflectedInThePlane) {
    const Vector3 eye(0, 5.4, 0);
    struct Case {
        Vector3 point, normal;
    } cases[] = {
        {Vector3(0, 1, 0), Vector3(0, 1, 0)},
        {Vector3(0.5, 1, 0.3), Vector3(0.2, 0.9, 0.1).normalized()},
        {Vector3(-1.2, 0.4, -0.5), Vector3(-0.8, 0.5, -0.3).normalized()},
    };
    for (const Case& c : cases) {
        Vector3 view = (c.point - eye).normalized();
        Vector3 r = mirrorRay(eye, c.point, c.normal);
        EXPECT_NEAR(r.length(), 1.0, 1e-12);
        EXPECT_NEAR(r.dot(c.normal), -view.dot(c.normal), 1e-12);
        EXPECT_NEAR((r - view).cross(c.normal).length(), 0.0, 1e-12);
    }
    Vector3 back = mirrorRay(eye, Vector3(0, 1, 0), Vector3(0, 1, 0));
    EXPECT_NEAR(back.y, 1.0, 1e-12);  // straight back to the eye
}

TEST(MirrorSeam, CornersNearZeroOfAFaceAcrossTheWrapMovePastOne) {
    struct Case {
        double u[3], v[3];
        double u2[3], v2[3];
    } cases[] = {
        {{0.95, 0.05, 0.5}, {0.5, 0.5, 0.5}, {0.95, 1.05, 0.5}, {0.5, 0.5, 0.5}},
        {{0.5, 0.05, 0.15}, {0.5, 0.5, 0.5}, {0.5, 0.05, 0.15}, {0.5, 0.5, 0.5}},    // none above 0.9
        {{0.4, 0.5, 0.6}, {0.95, 0.02, 0.5}, {0.4, 0.5, 0.6}, {0.95, 1.02, 0.5}},    // v only
        {{0.95, 0.05, 0.05}, {0.95, 0.05, 0.5}, {0.95, 1.05, 1.05}, {0.95, 1.05, 0.5}},  // both
        {{0.9, 0.05, 0.5}, {0.5, 0.5, 0.5}, {0.9, 0.05, 0.5}, {0.5, 0.5, 0.5}},      // 0.9 is not above
        {{0.95, 0.1, 0.5}, {0.5, 0.5, 0.5}, {0.95, 0.1, 0.5}, {0.5, 0.5, 0.5}},      // 0.1 is not below
    };
    for (const Case& c : cases) {
        PlanarFace face;
        ASSERT_EQ(face.setVertexCount(3), 0);
        for (int i = 0; i < 3; ++i) {
            face.setVertex(i, 0, 0, i);
            face.setTexCoord(c.u[i], c.v[i], 0, i);
        }
        mendMirrorSeam(face);
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(face.texCoords[i]->x, c.u2[i]) << c.u[0] << " " << i;
            EXPECT_DOUBLE_EQ(face.texCoords[i]->y, c.v2[i]) << c.v[0] << " " << i;
        }
    }
}

// GLU's own coordinates on a sphere about the origin, through feedback.
TEST(GlassMirrorBackdrop, TracedCoordinatesAreThoseOfTheBackdropSphere) {
    GlTestContext context;
    ASSERT_TRUE(context.ok());
    setPiFloat();
    GLUquadric* quadric = gluNewQuadric();
    gluQuadricTexture(quadric, GL_TRUE);
    gluQuadricOrientation(quadric, GLU_INSIDE);
    std::vector<FedVertex> fed = feedbackOf([&] { gluSphere(quadric, 0.9, 8, 6); });
    gluDeleteQuadric(quadric);
    int compared = 0;
    for (const FedVertex& f : fed) {
        if (f.s < 0.05 || f.s > 0.95 || f.t < 0.05 || f.t > 0.95) continue;  // seam and poles
        Vector3 q(f.x / 400.0 - 1.0, f.y / 300.0 - 1.0, f.z * 2.0 - 1.0);
        q = q * (6.0 / q.length());
        Vector3 glass = glassCoordinates(q), mirror = mirrorCoordinates(q);
        EXPECT_NEAR(glass.x, f.s, 1e-3);
        EXPECT_NEAR(glass.y, f.t, 1e-3);
        EXPECT_NEAR(mirror.x, f.s, 1e-3);
        EXPECT_NEAR(mirror.y, f.t, 1e-3);
        ++compared;
    }
    EXPECT_GT(compared, 50);
}

class GlassMirrorViews : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(context.ok());
        resetWordsScene();
        startWordsScene();
        ASSERT_GT(ellipsoidBody.bodyFaceCount, 0);
        for (bool& shown : wordsStage.wordShown) shown = true;  // no words over the pictures
    }
    void TearDown() override { resetWordsScene(); }
    // One frame of the scene at the given clock.
    void frameAt(double time) {
        wordsStage.sceneTime = time - 0.001;
        drawWordsAndBodies(0.001);
    }
    std::vector<unsigned char> middle() {
        std::vector<unsigned char> pixels(200 * 200 * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(300, 200, 200, 200, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }
    GlTestContext context;
};

double meanDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    double sum = 0.0;
    for (size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
    return sum / a.size();
}

TEST_F(GlassMirrorViews, HardlyBentGlassShowsWhatLiesStraightBehindEachCorner) {
    frameAt(5.0);
    EXPECT_EQ(wordsStage.framePhase, WORDS_GLASS);
    for (int32_t j = 0; j < ellipsoidBody.bodyFaceCount; ++j) {
        const PlanarFace& face = *ellipsoidBody.bodyFaces[j];
        for (int i = 0; i < face.vertexCount; ++i) {
            Vector3 p = wordsStage.spin.transform(*face.vertices[i]);
            Vector3 behind = glassCoordinates(backdropHit(p, (p - eyePoint).normalized()));
            const Vector3& uv = *face.texCoords[i];
            ASSERT_GE(uv.x, 0.0);
            ASSERT_LT(uv.x, 1.0);
            ASSERT_GE(uv.y, 0.0);
            ASSERT_LT(uv.y, 1.0);
            // 0.01 radians of bend over at most 7 units to the backdrop of radius 6.
            EXPECT_LT(wrapDistance(uv.x, behind.x), 0.005) << j;
            EXPECT_NEAR(uv.y, behind.y, 0.005) << j;
        }
    }
}

// The glass bends across each face's normal as it lies in body space, not as the spin turns it:
// at 27 s the spin stands at a quarter turn, so the two differ.
TEST_F(GlassMirrorViews, TheGlassBendsAcrossTheUnturnedFaceNormals) {
    frameAt(27.0);
    const double k = glassBendAngle(27.0);
    int farFromTurned = 0;
    for (int32_t j = 0; j < ellipsoidBody.bodyFaceCount; ++j) {
        const PlanarFace& face = *ellipsoidBody.bodyFaces[j];
        const Vector3 n = face.normal.normalized();
        for (int i = 0; i < face.vertexCount; ++i) {
            Vector3 p = wordsStage.spin.transform(*face.vertices[i]);
            Vector3 own = glassCoordinates(backdropHit(p, glassRay(eyePoint, p, n, k)));
            Vector3 turned = glassCoordinates(backdropHit(p, glassRay(eyePoint, p, wordsStage.spin.transform(n), k)));
            EXPECT_LT(wrapDistance(face.texCoords[i]->x, own.x), 1e-9) << j;
            EXPECT_NEAR(face.texCoords[i]->y, own.y, 1e-9) << j;
            farFromTurned += wrapDistance(face.texCoords[i]->x, turned.x) > 0.02;
        }
    }
    EXPECT_GT(farFromTurned, 1000);
}

// A face turned to the eye mirrors what is behind the eye: the backdrop's u = 0, v = 0.5.
TEST_F(GlassMirrorViews, MirrorsFacingTheEyeShowWhatIsBehindIt) {
    frameAt(32.0);
    EXPECT_EQ(wordsStage.framePhase, WORDS_FACETED_MIRROR);
    const EBodyFace* facing = nullptr;
    double best = -1.0;
    for (int32_t j = 0; j < ellipsoidBody.bodyFaceCount; ++j) {
        const EBodyFace* face = ellipsoidBody.bodyFaces[j];
        double toEye = wordsStage.spin.transform(face->normal.normalized()).y;
        if (toEye > best) {
            best = toEye;
            facing = face;
        }
        for (int i = 0; i < face->vertexCount; ++i) {  // mended, never beyond one wrap
            EXPECT_GE(face->texCoords[i]->x, 0.0);
            EXPECT_LT(face->texCoords[i]->x, 2.0);
        }
    }
    ASSERT_NE(facing, nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_LT(wrapDistance(facing->texCoords[i]->x, 0.0), 0.08);
        EXPECT_NEAR(facing->texCoords[i]->y, 0.5, 0.08);
    }

    frameAt(40.0);
    EXPECT_EQ(wordsStage.framePhase, WORDS_SMOOTH_MIRROR);
    const EBodyVertex* front = nullptr;
    best = -1.0;
    for (int32_t i = 0; i < ellipsoidBody.bodyVertexCount; ++i) {
        const EBodyVertex& v = ellipsoidBody.bodyVertices[i];
        EXPECT_GE(v.texCoord.x, 0.0);  // uncorrected: the drawing mends the seam
        EXPECT_LE(v.texCoord.x, 1.0);
        double toEye = wordsStage.spin.transform(v.normal).y;
        if (toEye > best) {
            best = toEye;
            front = &v;
        }
    }
    ASSERT_NE(front, nullptr);
    // The reflection doubles what the nearest vertex normal is off the view axis.
    EXPECT_LT(wrapDistance(front->texCoord.x, 0.0), 0.1);
    EXPECT_NEAR(front->texCoord.y, 0.5, 0.1);
}

// Where the picture is the point: hardly bent glass all but vanishes against the backdrop, the
// mirror does not.
TEST_F(GlassMirrorViews, HardlyBentGlassAllButVanishesAndTheMirrorStandsOut) {
    frameAt(2.9);
    EXPECT_EQ(wordsStage.framePhase, WORDS_NO_BODY);
    std::vector<unsigned char> backdrop = middle();
    frameAt(5.0);
    double glass = meanDifference(middle(), backdrop);
    frameAt(26.0);
    double bentGlass = meanDifference(middle(), backdrop);
    frameAt(32.0);
    double mirror = meanDifference(middle(), backdrop);
    EXPECT_LT(glass, 4.0);
    EXPECT_GT(bentGlass, 2.0 * glass);
    EXPECT_GT(mirror, 4.0 * glass);
}

}  // namespace
