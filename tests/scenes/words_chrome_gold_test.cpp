// The chrome ellipsoid and the golden body, driven through the words scene in order on the
// shipped meshes: the choreography lives in the centre links, so that is where it is read.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ebody/ebody.h"
#include "scenes/chrome_gold.h"
#include "scenes/scenes.h"
#include "scenes/words_fixture.h"
#include "scenes/words_stage.h"
#include "support/gl_test_context.h"

namespace {

// Returns copies rather than references, so a snapshot stays as it was while later frames move the
// body. The tests compare these snapshots through samePositions.
std::vector<Vector3> positionsOf(const EBody& body) {
    std::vector<Vector3> positions;
    for (int32_t i = 0; i < body.bodyVertexCount; ++i) positions.push_back(body.bodyVertices[i].position);
    return positions;
}

// Compares with no tolerance: a body that a phase leaves alone must keep bit-identical
// coordinates, and even a step that only rounds differently counts as movement. The size check
// comes first because it also keeps the index inside the snapshot.
bool samePositions(const EBody& body, const std::vector<Vector3>& positions) {
    if (static_cast<size_t>(body.bodyVertexCount) != positions.size()) return false;
    for (int32_t i = 0; i < body.bodyVertexCount; ++i) {
        const Vector3& p = body.bodyVertices[i].position;
        if (p.x != positions[i].x || p.y != positions[i].y || p.z != positions[i].z) return false;
    }
    return true;
}

// Averages the distance from the body's own origin. An empty body would divide by zero, which the
// fixture's vertex count assertions rule out.
double meanRadius(const EBody& body) {
    double sum = 0.0;
    for (int32_t i = 0; i < body.bodyVertexCount; ++i) sum += body.bodyVertices[i].position.length();
    return sum / body.bodyVertexCount;
}

// The links array holds the edge links first, then the centre links in vertex order, so vertex i
// finds its own at edgeLinkCount + i. The result refers to the live link, so values that a phase
// overwrites must be copied beforehand.
const EBodyLink& centreLink(const EBody& body, int32_t i) { return body.links[body.edgeLinkCount + i]; }

// Expects u to be the angle about z from the x axis as a fraction of a turn, wrapped into 0 to 1,
// and v to be the latitude moved from -pi/2..pi/2 to 0..1. For (0, -0.5, 0) the angle is -90
// degrees, which wraps to 270, so u is 0.75; the latitude is 0, so v is 0.5.
TEST(SphericalMapping, EachVertexTakesTheLongitudeAndLatitudeOfItsDirection) {
    setPiFloat();
    const double pi = demoClock.piFloat;
    struct Case {
        Vector3 position;
        double u, v;
    } cases[] = {
        {Vector3(1, 0, 0), 0.0, 0.5},
        {Vector3(0, 1, 0), 0.25, 0.5},
        {Vector3(-2, 0, 0), 0.5, 0.5},
        {Vector3(0, -0.5, 0), 0.75, 0.5},
        {Vector3(1, -0.001, 0), (2 * pi - 0.001) / (2 * pi), 0.5},  // just below 1
        {Vector3(0.3, 0.3, 3), 0.125, (std::atan2(3.0, std::sqrt(0.18)) + pi / 2) / pi},
        {Vector3(0, 0, -1), 0.0, 0.0},
    };
    const int32_t n = sizeof cases / sizeof cases[0];
    EBody body;
    ASSERT_EQ(body.allocate(n, 1), 0);
    for (int32_t i = 0; i < n; ++i) body.bodyVertices[i].position = cases[i].position;
    sphericalMapping(body);
    for (int32_t i = 0; i < n; ++i) {
        EXPECT_NEAR(body.bodyVertices[i].texCoord.x, cases[i].u, 1e-7) << i;  // pi as a float
        EXPECT_NEAR(body.bodyVertices[i].texCoord.y, cases[i].v, 1e-7) << i;
    }
    EXPECT_LT(body.bodyVertices[4].texCoord.x, 1.0);
    // A purely radial move does not slide the texture.
    for (int32_t i = 0; i < n; ++i) body.bodyVertices[i].position = cases[i].position * 3.0;
    sphericalMapping(body);
    for (int32_t i = 0; i < n; ++i) EXPECT_NEAR(body.bodyVertices[i].texCoord.x, cases[i].u, 1e-7) << i;
    body.release();
}

// The words scene's phases, named as a failure names them.
const char* const wordsPhaseNames[] = {"no body", "glass", "faceted mirror", "smooth mirror",
                                       "chrome at rest", "swelling", "calming", "burst", "golden"};

// Each test gets freshly loaded bodies, because the scene changes link settings and face colours
// in place and a second run could not start from them.
class ChromeGold : public ::testing::Test {
protected:
    // A small window: the pictures do not matter here, only what the frames do to the bodies.
    ChromeGold() : context(80, 60) {}
    // The context is checked first because loading textures needs a current one. The stage is
    // reset before the loading, and the words are marked as shown last, since a reset would clear
    // those marks.
    void SetUp() override {
        ASSERT_TRUE(context.ok());
        resetWordsScene();
        startWordsScene();
        ASSERT_GT(ellipsoidBody.bodyVertexCount, 0);
        ASSERT_GT(pibaBody.bodyVertexCount, 0);
        for (bool& shown : wordsStage.wordShown) shown = true;
    }
    void TearDown() override { resetWordsScene(); }
    GlTestContext context;
};

// Steps 65 seconds of scene time at 60 frames a second, from 44 to 109. The frames must run in
// order: each phase starts from the links, colours and velocities that the one before it left
// behind.
TEST_F(ChromeGold, TheEllipsoidRestsSwellsWobblesCalmsDarkensAndBurstsThenTheGoldShrinks) {
    const double d = 1.0 / 60.0;
    const std::vector<Vector3> ellipsoidRest = positionsOf(ellipsoidBody);
    const std::vector<Vector3> pibaRest = positionsOf(pibaBody);
    // Both lists are taken before the first frame: the burst sets the ellipsoid's stiffness to 0
    // and the golden phase shortens the golden body's rest lengths, yet the checks there need the
    // initial values.
    std::vector<double> pibaRestLengths, stiffness;
    for (int32_t i = 0; i < pibaBody.bodyVertexCount; ++i) pibaRestLengths.push_back(centreLink(pibaBody, i).restLength);
    for (int32_t i = 0; i < ellipsoidBody.bodyVertexCount; ++i) stiffness.push_back(centreLink(ellipsoidBody, i).stiffness);
    // The vertex farthest along x: pulled in from 1.6 to 1.2 by the stiffest link.
    int32_t tip = 0;
    for (int32_t i = 0; i < ellipsoidBody.bodyVertexCount; ++i) {
        if (ellipsoidRest[i].x > ellipsoidRest[tip].x) tip = i;
    }
    ASSERT_GT(ellipsoidRest[tip].length(), 1.5);

    wordsStage.sceneTime = 44.0;
    int tipCrossings = 0;
    // The tip starts at about 1.6, outside the 1.2 sphere, so its first move inward counts as a
    // crossing.
    bool tipOutside = true;
    int calmingFrames = 0, burstFrames = 0, goldenFrames = 0;
    std::vector<Vector3> burstVelocities, ellipsoidAtGold;
    double previousPibaRadius = meanRadius(pibaBody);
    const double pibaRestRadius = previousPibaRadius;
    while (wordsStage.sceneTime < 109.0) {
        drawWordsAndBodies(d);
        // Read after the draw, which advances the clock, so t is the time this frame was drawn for
        // and matches framePhase.
        const double t = wordsStage.sceneTime;
        ASSERT_EQ(wordsStage.framePhase, wordsPhaseAt(t));
        SCOPED_TRACE(std::string(wordsPhaseNames[wordsStage.framePhase]) + " at " + std::to_string(t) + " s");
        if (t < 89.0) {
            ASSERT_TRUE(samePositions(pibaBody, pibaRest)) << t;
        } else {
            // Compares with the positions of the last burst frame, so the ellipsoid must stay
            // frozen once the golden phase begins at 89 s.
            ASSERT_TRUE(samePositions(ellipsoidBody, ellipsoidAtGold)) << t;
        }
        switch (wordsStage.framePhase) {
            case WORDS_SMOOTH_MIRROR:
            case WORDS_CHROME_AT_REST:
                ASSERT_TRUE(samePositions(ellipsoidBody, ellipsoidRest)) << t;
                // The link is already set to 1.2 while the tip still stands near 1.6: the tension
                // is there, but nothing moves until the swelling starts.
                EXPECT_EQ(centreLink(ellipsoidBody, tip).restLength, 1.2);
                break;
            case WORDS_SWELLING: {
                // At a frame's step the integrator's gain all but cancels the light damping:
                // the wobble keeps its size until the calming.
                const double r = ellipsoidBody.bodyVertices[tip].position.length();
                EXPECT_NEAR(r, 1.2, 0.45) << t;
                const bool outside = r > 1.2;
                // Adds 1 when the tip changes sides of the sphere, so one full oscillation counts
                // twice.
                tipCrossings += outside != tipOutside;
                tipOutside = outside;
                break;
            }
            case WORDS_CALMING:
                ++calmingFrames;
                if (calmingFrames == 1) {
                    EXPECT_GT(tipCrossings, 20);  // it wobbled about the sphere all along
                }
                for (int32_t i = 0; i < ellipsoidBody.bodyVertexCount; ++i) {
                    ASSERT_EQ(centreLink(ellipsoidBody, i).damping, 10.9);
                }
                // One step darker a frame, down to 50.
                for (int32_t j = 0; j < ellipsoidBody.bodyFaceCount; ++j) {
                    const EBodyFace& face = *ellipsoidBody.bodyFaces[j];
                    // The first calming frame gives 254, the 204th gives 51, and from the 205th on
                    // the level stays at 50.
                    const int32_t level = calmingFrames < 205 ? 255 - calmingFrames : 50;
                    ASSERT_EQ(face.red, level) << calmingFrames;
                    ASSERT_EQ(face.green, level);
                    ASSERT_EQ(face.blue, level);
                }
                break;
            case WORDS_BURST:
                ++burstFrames;
                EXPECT_TRUE(wordsStage.burst);
                if (burstFrames == 1) {
                    EXPECT_EQ(calmingFrames, 600);
                    // Calm before it: each vertex got only its kick, outward.
                    for (int32_t i = 0; i < ellipsoidBody.bodyVertexCount; ++i) {
                        const EBodyVertex& v = ellipsoidBody.bodyVertices[i];
                        const EBodyLink& link = centreLink(ellipsoidBody, i);
                        EXPECT_EQ(link.stiffness, 0.0);
                        EXPECT_EQ(link.damping, 0.0);
                        EXPECT_EQ(link.restLength, 100.0);
                        // The speed gained in one frame from a link whose rest length jumps from
                        // 1.2 to 100. With a stiffness of 1 it would be 98.8 / 60, about 1.65
                        // units a second.
                        const double kick = stiffness[i] * (100.0 - 1.2) * d;
                        EXPECT_NEAR(v.velocity.length(), kick, 0.01 * kick) << i;
                        EXPECT_GT(v.velocity.normalized().dot(v.position.normalized()), 0.999) << i;
                        // Calmed into the sphere, then half a step of the kick.
                        EXPECT_NEAR(v.position.length(), 1.2 + 0.5 * kick * d, 0.01) << i;
                        burstVelocities.push_back(v.velocity);
                    }
                } else {
                    for (int32_t i = 0; i < ellipsoidBody.bodyVertexCount; ++i) {
                        const Vector3& v = ellipsoidBody.bodyVertices[i].velocity;
                        // With stiffness and damping at 0 the centre links exert no force, so the
                        // velocities must equal those of the first burst frame exactly.
                        ASSERT_EQ(v.x, burstVelocities[i].x) << t;
                        ASSERT_EQ(v.y, burstVelocities[i].y);
                        ASSERT_EQ(v.z, burstVelocities[i].z);
                    }
                }
                for (int32_t j = 0; j < ellipsoidBody.bodyFaceCount; ++j) {
                    ASSERT_EQ(ellipsoidBody.bodyFaces[j]->red, 120);
                }
                // Overwritten on each burst frame, so the last one before the golden phase is what
                // remains.
                ellipsoidAtGold = positionsOf(ellipsoidBody);
                break;
            case WORDS_GOLDEN: {
                ++goldenFrames;
                EXPECT_FALSE(wordsStage.burst);
                for (int32_t i = 0; i < pibaBody.bodyVertexCount; ++i) {
                    ASSERT_EQ(centreLink(pibaBody, i).damping, 8.0);
                    // The shortening must happen once, not per frame: a second application would
                    // leave 0.0025 of the original length.
                    ASSERT_DOUBLE_EQ(centreLink(pibaBody, i).restLength, pibaRestLengths[i] * 0.05);
                }
                for (int32_t j = 0; j < pibaBody.bodyFaceCount; ++j) {
                    ASSERT_EQ(pibaBody.bodyFaces[j]->red, 180);
                    ASSERT_EQ(pibaBody.bodyFaces[j]->blue, 180);
                }
                const double radius = meanRadius(pibaBody);
                // The first golden frame is compared with the radius at rest, so the shrinking
                // must show from that frame on.
                EXPECT_LT(radius, previousPibaRadius) << t;  // heavily damped: no overshoot
                previousPibaRadius = radius;
                break;
            }
            default: break;
        }
    }
    // Four seconds at 60 frames; adding up 1/60 in floating point can put a frame on either side
    // of a phase boundary.
    EXPECT_NEAR(burstFrames, 240, 1);
    EXPECT_GT(goldenFrames, 1000);
    EXPECT_NEAR(previousPibaRadius, 0.05 * pibaRestRadius, 0.01 * pibaRestRadius);
}

// A long frame that jumps from calming straight into the golden phase: no burst, and the golden
// body keeps its links and its shape.
TEST_F(ChromeGold, WithNoFrameInTheBurstTheGoldenBodyKeepsItsShape) {
    const std::vector<Vector3> pibaRest = positionsOf(pibaBody);
    wordsStage.sceneTime = 84.0;
    drawWordsAndBodies(0.5);
    EXPECT_EQ(wordsStage.framePhase, WORDS_CALMING);
    // The clock goes from 84.5 to 89.1 s, passing over the whole burst between 85 and 89 s.
    drawWordsAndBodies(4.6);
    EXPECT_EQ(wordsStage.framePhase, WORDS_GOLDEN);
    EXPECT_FALSE(wordsStage.burst);
    for (int k = 0; k < 60; ++k) drawWordsAndBodies(1.0 / 60.0);
    for (int32_t i = 0; i < pibaBody.bodyVertexCount; ++i) {
        // The damping is still 0.1 here, against 8.0 in the full run, so the golden phase alters
        // the links only when a burst frame came before it.
        EXPECT_EQ(centreLink(pibaBody, i).damping, 0.1);
        EXPECT_NEAR((pibaBody.bodyVertices[i].position - pibaRest[i]).length(), 0.0, 1e-9) << i;
    }
}

}  // namespace
