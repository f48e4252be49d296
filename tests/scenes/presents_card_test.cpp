// The presents card driven through its 16 seconds in order, since its state belongs to the
// process: the line's parking, approach and spin, then the ribbon's bounce and drift.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scenes/scene_texts.h"
#include "services/text.h"
#include "demo/core/timeline.h"
#include "platform/gl.h"
#include "scenes/presents_card.h"
#include "scenes/scene_phases.h"
#include "scenes/scenes.h"
#include "support/gl_test_context.h"

namespace {

// Centre of the white pixels of the frame just drawn, and how many there are.
struct WhiteArea {
    int count = 0;
    double x = 0.0, y = 0.0;
};

WhiteArea readWhiteArea() {
    std::vector<unsigned char> pixels = readFrameRgb();
    WhiteArea area;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            const unsigned char* p = &pixels[(y * 800 + x) * 3];
            if (p[0] < 128 || p[1] < 128 || p[2] < 128) continue;
            ++area.count;
            area.x += x;
            area.y += y;
        }
    }
    if (area.count > 0) {
        area.x /= area.count;
        area.y /= area.count;
    }
    return area;
}

// The card's phases by its own clock.
const ScenePhase presentsPhases[] = {
    {0.0, "the line curving in, parking, approaching and spinning"},
    {5.0, "the ribbon drifting and bouncing"},
};

TEST(PresentsCard, TheLineParksApproachesSpinsAndTheRibbonBouncesWithoutLoss) {
    GlTestContext context;
    ASSERT_TRUE(context.ok());
    setPiFloat();
    buildOutlineFont(sceneTexts());
    glDisable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    const float d = 1.0f / 60.0f;
    // The quarter circle ends where 1 + 1.9 c - 0.3 c^2 reaches 2.
    const float parkTime = (1.9f - std::sqrt(1.9f * 1.9f - 1.2f)) / 0.6f;

    int bounces = 0;
    float lowest = 0.0f;
    for (int k = 0; k < 16 * 60; ++k) {
        const float xBefore = presentsCard.cardX, yBefore = presentsCard.cardY, vBefore = presentsCard.cardVelocityY;
        const float spinBefore = presentsCard.presentsSpin, depthBefore = presentsCard.presentsDepth;
        applyPerspective(800, 600);
        drawPresentsCard(d);
        const float c = presentsCard.presentsClock;
        SCOPED_TRACE(phaseAt(presentsPhases, c));

        if (c < 5.0f) {
            if (c < parkTime - 1e-3f || c > parkTime + 1e-3f) {
                EXPECT_EQ(presentsCard.textParked, c > parkTime) << c;
            }
            EXPECT_NEAR(presentsCard.presentsDepth, -100.0f + 20.0f * c, 1e-3f) << c;
            if (depthBefore + 20.0f * d > -20.0f) {
                EXPECT_FLOAT_EQ(presentsCard.presentsSpin, spinBefore + 500.0f * d) << c;
            } else {
                EXPECT_EQ(presentsCard.presentsSpin, 0.0f) << c;
            }
            if (k == 190) {
                // The curve comes back above the axis between 3 and 3.33 s; the parked line
                // stays in the middle all the same.
                WhiteArea line = readWhiteArea();
                EXPECT_GT(line.count, 200);
                EXPECT_NEAR(line.x, 400.0, 10.0);
                EXPECT_NEAR(line.y, 300.0, 10.0);
            }
            // The ribbon's starting point, waiting for the second phase.
            EXPECT_EQ(presentsCard.cardX, -12.0f);
            EXPECT_EQ(presentsCard.cardY, 10.0f);
            EXPECT_EQ(presentsCard.cardVelocityY, 0.0f);
            continue;
        }
        // The drift speeds up per frame; the fall is reflected without loss of speed.
        EXPECT_FLOAT_EQ(presentsCard.cardX, xBefore + 0.01f * (c - 5.0f)) << c;
        if (yBefore <= 0.0f && vBefore < 0.0f) {
            ++bounces;
            EXPECT_EQ(presentsCard.cardVelocityY, -vBefore - 50.0f * d) << c;
            EXPECT_FLOAT_EQ(presentsCard.cardY, yBefore - vBefore * d - 50.0f * d * d) << c;
        } else {
            EXPECT_EQ(presentsCard.cardVelocityY, vBefore - 50.0f * d) << c;
            EXPECT_FLOAT_EQ(presentsCard.cardY, yBefore + vBefore * d - 50.0f * d * d) << c;
        }
        lowest = std::fmin(lowest, presentsCard.cardY);
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
    }
    EXPECT_TRUE(presentsCard.textParked);
    EXPECT_GT(presentsCard.presentsSpin, 500.0f * 0.9f);  // about one second of spin
    // From 10 units up, the ribbon keeps bouncing all through its 11 seconds and never sinks
    // far into the floor.
    EXPECT_GE(bounces, 8);
    EXPECT_GT(lowest, -1.0f);
}

}  // namespace
