// The pump's pace: 60 frames a second on displays of any rate from 60 up, the display's own pace
// below that, and the --fps clock untouched. Displays are simulated on the virtual clock.
#include <gtest/gtest.h>

#include <cstdint>

#include "demo/play/frame_pacing.h"
#include "platform/clock.h"
#include "platform/window.h"

namespace {

// The tick count of each frame from the first, as the pump reads it: wait, read, swap.
std::vector<uint32_t> frameTicks(int frames) {
    std::vector<uint32_t> ticks;
    const uint32_t start = platformTickCount();
    for (int i = 0; i < frames; ++i) {
        waitForFrameSlot(nullptr);
        ticks.push_back(platformTickCount() - start);
        platformSwapBuffers(nullptr);
    }
    return ticks;
}

TEST(FramePacing, FramesComeAtSixtyASecondOnDisplaysFromSixtyHertzUp) {
    const struct {
        int displayHz;   // 0: the --fps clock at fixedFps
        int fixedFps;
        int framesPerSecond;  // the pace the frames should show
    } cases[] = {
        {60, 0, 60}, {75, 0, 60}, {120, 0, 60}, {144, 0, 60}, {240, 0, 60}, {1000, 0, 60},
        {50, 0, 50},   // a slower display keeps its own pace
        {0, 144, 144}, // --fps N means 1/N s a frame, whatever the display
    };
    for (const auto& c : cases) {
        if (c.displayHz > 0) {
            platformUseSimulatedDisplay(c.displayHz);
        } else {
            platformUseVirtualClock(c.fixedFps);
        }
        const std::vector<uint32_t> ticks = frameTicks(601);
        for (int k = 0; k < 601; ++k) {
            const uint32_t expected = static_cast<uint32_t>(k * 1000 / c.framesPerSecond);
            ASSERT_EQ(ticks[k], expected) << c.displayHz << " Hz, --fps " << c.fixedFps << ", frame " << k;
        }
    }
    platformUseVirtualClock(0);
}

TEST(FramePacing, WhoWaits) {
    const struct {
        int swapRate;
        bool fixedStep;
        bool paced;
    } cases[] = {
        {0, false, true},    // swaps that do not wait would run free
        {59, false, false},  {60, false, false}, {61, false, false},
        {75, false, true},   {144, false, true},
        {0, true, false},    {144, true, false},  // the --fps clock
    };
    for (const auto& c : cases) {
        EXPECT_EQ(framePacingNeeded(c.swapRate, c.fixedStep), c.paced) << c.swapRate << " " << c.fixedStep;
    }
}

TEST(FramePacing, ALittleLateKeepsTheScheduleFarBehindStartsAfresh) {
    FrameSchedule schedule;
    const struct {
        double now;
        double slot;
    } frames[] = {
        {1000.0, 1000.0},           // the anchor
        {1005.0, 1000.0 + 1000.0 / 60.0},
        {1040.0, 1040.0},           // 6.7 ms late: at once, and the next slot stays where it was
        {1041.0, 1050.0},
        {1500.0, 1500.0},           // back from a long pause: no rush of frames
        {1501.0, 1500.0 + 1000.0 / 60.0},
        {20.0, 20.0},               // a clock set back
    };
    for (const auto& f : frames) EXPECT_DOUBLE_EQ(schedule.nextSlot(f.now), f.slot) << f.now;
}

// Frames of the given lengths (ms), none of them waiting for a slot; whether the swaps were found
// to come too fast, and after how many frames.
int framesUntilTooFast(const std::vector<double>& lengths) {
    SwapPaceWatch watch;
    double now = 5000.0;
    watch.frameStarting(now, false);
    for (size_t i = 0; i < lengths.size(); ++i) {
        now += lengths[i];
        watch.frameStarting(now, false);
        if (watch.tooFast) return static_cast<int>(i) + 1;
    }
    return -1;
}

std::vector<double> repeated(std::vector<double> pattern, int times) {
    std::vector<double> lengths;
    for (int i = 0; i < times; ++i) lengths.insert(lengths.end(), pattern.begin(), pattern.end());
    return lengths;
}

TEST(FramePacing, SwapsThatDoNotWaitAreFoundWhateverTheDriverSays) {
    const struct {
        const char* what;
        std::vector<double> lengths;
        int tooFastAfter;  // -1: never
    } cases[] = {
        {"swaps that do not wait, 300 a second", repeated({3.3}, 100), 12},
        {"a 60 Hz display with jitter", repeated({16.0, 17.3, 15.4, 18.0}, 100), -1},
        {"a late frame, then the driver's queue lets two through", repeated({40.0, 2.0, 2.0, 16.7, 16.7}, 40), -1},
        {"slow frames on a display that does not wait", repeated({30.0}, 100), -1},
        {"a long gap (a new start-up) between two short runs of fast frames", [] {
             std::vector<double> l = repeated({3.0}, 8);
             l.push_back(900.0);
             std::vector<double> tail = repeated({3.0}, 8);
             l.insert(l.end(), tail.begin(), tail.end());
             return l;
         }(), -1},
    };
    for (const auto& c : cases) EXPECT_EQ(framesUntilTooFast(c.lengths), c.tooFastAfter) << c.what;
}

TEST(FramePacing, FramesThatWaitedForTheirSlotTellNothingOfTheSwaps) {
    SwapPaceWatch watch;
    double now = 100.0;
    watch.frameStarting(now, false);
    for (int i = 0; i < 100; ++i) {
        now += 5.0;
        watch.frameStarting(now, true);
    }
    EXPECT_FALSE(watch.tooFast);
    EXPECT_EQ(watch.fastInARow, 0);
}

TEST(FramePacing, TheWallClockSleepDoesNotReturnEarly) {
    platformUseVirtualClock(0);
    const double target = platformClockMilliseconds() + 3.0;
    platformSleepUntil(target);
    EXPECT_GE(platformClockMilliseconds(), target);
}

}  // namespace
