// The countdown leader: the sweep's sector by angle, and the whole leader driven through its
// 21 seconds in order, since its state belongs to the process.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "demo/start/demo_window.h"
#include "demo/output/stats.h"
#include "demo/core/timeline.h"
#include "platform/gl.h"
#include "scenes/countdown.h"
#include "scenes/scene_phases.h"
#include "scenes/scenes.h"
#include "scenes/sound_records.h"
#include "support/demo_process.h"
#include "support/gl_test_context.h"

namespace {

const double pi = 3.14159265358979;

// Every angle of the turn, away from the sector bounds: the end lies on the square's edge, in
// the hand's direction, in the sector that holds the angle.
TEST(SweepSector, TheHandEndsOnTheSquaresEdgeInItsOwnSector) {
    setPiFloat();
    for (int step = 0; step < 1000; ++step) {
        float angle = static_cast<float>(step) * demoClock.piFloat * 0.002f;
        double eighths = angle / (pi / 4.0);
        if (step > 0 && std::fabs(eighths - std::round(eighths)) < 1e-3) {
            continue;
        }
        float x = 0.0f, y = 0.0f;
        int sector = sweepSector(angle, &x, &y);
        EXPECT_EQ(sector, static_cast<int>(eighths)) << angle;
        EXPECT_NEAR(std::fmax(std::fabs(x), std::fabs(y)), 2.0, 1e-4) << angle;
        double direction = std::atan2(y, x);
        if (direction < 0.0) direction += 2.0 * pi;
        if (step > 0) {
            EXPECT_NEAR(direction, angle, 1e-4) << angle;
        }
    }
}

struct Frame {
    int32_t ms;
    std::string text;
};

// The leader's phases by the demo's clock, as the checks below follow them.
const ScenePhase countdownPhases[] = {
    {0.0, "counting down, the hand sweeping, a beep a second"},
    {7.0, "the weave on"},
    {9.0, "the hand stopped"},
    {11.0, "the number frozen at -5, turning"},
    {12.0, "the number at rest"},
    {17.0, "the inner ring sinking"},
    {18.0, "the rings and bars falling apart"},
    {20.0, "the number gone"},
};

class CountdownRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(context.ok());
        setPiFloat();
        setSceneTestGlState();
        statsEnable();
    }
    // Frame k of a 60 fps run, as the virtual clock times it.
    void drawFrame(int k) {
        demoClock.elapsedMs = static_cast<int32_t>(static_cast<int64_t>(k) * 1000 / 60);
        demoClock.demoTime = static_cast<float>(demoClock.elapsedMs) * 0.001f;
        drawCountdown();
    }
    // Grey level (0 to 255) at a point of the leader's plane, read from the frame just drawn.
    int greyAt(float x, float y) {
        const float halfHeight = 5.0f * std::tan(22.5f * demoClock.piFloat / 180.0f);
        int px = static_cast<int>(400.0f + x / (halfHeight * 4.0f / 3.0f) * 400.0f);
        int py = static_cast<int>(300.0f + y / halfHeight * 300.0f);
        unsigned char rgb[3] = {};
        glReadPixels(px, py, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
        return rgb[0];
    }
    GlTestContext context;
    ScratchDirectory scratch;
};

TEST_F(CountdownRun, CountsBeepsFreezesTurnsAndFallsApart) {
    std::vector<Frame> frames;
    float angleAt12 = -1.0f;
    for (int k = 0; k < 21 * 60; ++k) {
        drawFrame(k);
        frames.push_back(Frame{demoClock.elapsedMs, countdown.countdownNumberText});
        float t = demoClock.demoTime;
        SCOPED_TRACE(phaseAt(countdownPhases, t));

        if (k == 195) {  // 3.25 s: the hand points up, sector 0 swept, sector 7 still to come
            ASSERT_EQ(demoClock.elapsedMs, 3250);
            EXPECT_NEAR(countdown.sweepAngle, 0.5 * pi, 1e-5);
            EXPECT_NEAR(greyAt(1.6f, 0.58f), 204, 3) << "swept sector";
            EXPECT_NEAR(greyAt(1.6f, -0.58f), 153, 3) << "sector ahead of the hand";
            EXPECT_NEAR(greyAt(-1.6f, 0.58f), 153, 3) << "sector ahead of the hand";
        }
        if (t <= 9.0f) {
            EXPECT_FLOAT_EQ(countdown.sweepAngle, static_cast<float>(demoClock.elapsedMs % 1000) * demoClock.piFloat * 0.002f);
        } else {
            EXPECT_EQ(countdown.sweepAngle, 0.0f) << t;
            EXPECT_EQ(countdown.sweepHand.endY, t < 18.0f ? 0.0f : 4.0f) << t;
        }
        EXPECT_EQ(countdown.weaveOn, t > 7.0f) << t;
        EXPECT_EQ(countdown.numberFrozen, t > 11.0f) << t;
        if (k == 12 * 60) angleAt12 = countdown.numberAngle;
        if (t > 12.0f) {
            EXPECT_EQ(countdown.numberAngle, angleAt12) << "the number turns back at " << t;
        }

        if (t <= 17.0f) {
            EXPECT_EQ(countdown.innerRing.centreY, 0.0f) << t;
            EXPECT_EQ(countdown.numberY, 0.2f) << t;
        } else if (t < 18.0f) {
            EXPECT_FLOAT_EQ(countdown.innerRing.centreY, std::fmax(-2.5f * (t - 17.0f), -0.25f)) << t;
            EXPECT_EQ(countdown.outerRing.centreY, 0.0f) << t;
        } else {
            float u = t - 17.0f;
            EXPECT_FLOAT_EQ(countdown.numberY, (u - 1.0f) * 5.0f + 0.2f) << t;
            // Free fall from the first frame of 18 s, one frame late at most.
            float fallen = 0.5f * 9.81f * (u - 1.0f) * (u - 1.0f);
            EXPECT_LE(countdown.outerRing.centreY, 0.0f);
            EXPECT_NEAR(countdown.outerRing.centreY, -fallen, 9.81f * (u - 1.0f) / 60.0f + 1e-3f) << t;
            EXPECT_NEAR(countdown.innerRing.centreY, countdown.outerRing.centreY - 0.25f, 1e-3f) << t;
            EXPECT_NEAR(countdown.secondBar.endY - countdown.secondBar.startY, 4.0f, 1e-4f) << t;
            EXPECT_NEAR(countdown.secondBar.endY, 2.0f - fallen, 9.81f * (u - 1.0f) / 60.0f + 1e-3f) << t;
            // The first bar swings down about its sinking left end and keeps its length.
            EXPECT_NEAR(countdown.firstBar.startY, -(u - 1.0f) * 2.0f / 3.0f, 0.02f) << t;
            float dx = countdown.firstBar.endX - countdown.firstBar.startX, dy = countdown.firstBar.endY - countdown.firstBar.startY;
            EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 4.0f, 1e-4f) << t;
            if (u > 1.2f) {
                EXPECT_LT(dy, 0.0f) << t;
            }
        }
    }

    // At 60 fps the number turns within about nine frames and rests past half a turn.
    EXPECT_GE(angleAt12, demoClock.piFloat);
    EXPECT_LT(angleAt12, demoClock.piFloat * 4.0f / 3.0f);

    for (const Frame& frame : frames) {
        float t = static_cast<float>(frame.ms) * 0.001f;
        std::string expected;
        if (t >= 20.0f) expected = "";
        else if (t > 11.0f) expected = "-5";
        else expected = std::to_string(5 - frame.ms / 1000);
        EXPECT_EQ(frame.text, expected) << frame.ms << " ms";
    }

    // One beep at the first frame of each second 1 to 10, none afterwards.
    EXPECT_EQ(countdown.lastBeepSecond, 10);
    std::string statsPath = scratch.path + "stats.json";
    ASSERT_EQ(statsWrite(statsPath, "until", demoClock.demoTime), 0);
    std::vector<SoundRecord> beeps = soundsNamed(soundRecords(readWholeFile(statsPath)), "beep");
    ASSERT_EQ(beeps.size(), 10u);
    for (size_t i = 0; i < beeps.size(); ++i) {
        EXPECT_NEAR(beeps[i].t, static_cast<double>(i + 1), 0.0015) << i;
    }
}

}  // namespace

// The scenes set their view for the run's size, so a wider window is filled, not drawn in its
// lower left corner: the leader stands in the middle of a 1280 x 720 frame.
TEST(CountdownView, TheLeaderStandsInTheMiddleOfAWindowOfTheRunsSize) {
    GlTestContext context(1280, 720);
    ASSERT_TRUE(context.ok());
    setPiFloat();
    const int32_t runWidth = sceneWidth, runHeight = sceneHeight;
    sceneWidth = 1280;
    sceneHeight = 720;
    demoClock.elapsedMs = 1000;
    demoClock.demoTime = 1.0f;
    drawCountdown();
    sceneWidth = runWidth;  // the size is the run's, not this test's
    sceneHeight = runHeight;
    std::vector<unsigned char> row = readFrameRgb(0, 360, 1280, 1);
    int left = -1, right = -1;
    for (int x = 0; x < 1280; ++x) {
        if (row[static_cast<size_t>(x) * 3] < 40) continue;
        if (left < 0) left = x;
        right = x;
    }
    ASSERT_GE(left, 0);
    EXPECT_NEAR((left + right) / 2.0, 640.0, 3.0);
    EXPECT_GT(right - left, 400);
}
