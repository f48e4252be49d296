// The virtual clock and the C runtime's random generator that the scenes were tuned with.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/random.h"

namespace {

TEST(Random, FollowsTheRuntimeTheDemoWasWrittenFor) {
    // The first values after srand(1) and srand(42) of that runtime.
    platformSrand(1);
    EXPECT_EQ(platformRand(), 41);
    EXPECT_EQ(platformRand(), 18467);
    EXPECT_EQ(platformRand(), 6334);
    platformSrand(42);
    EXPECT_EQ(platformRand(), 175);
    EXPECT_EQ(platformRand(), 400);
    for (int i = 0; i < 100000; ++i) {
        int value = platformRand();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, PLATFORM_RAND_MAX);
    }
}

TEST(VirtualClock, AdvancesByWholeFramesCarryingTheFractions) {
    platformUseVirtualClock(60);
    EXPECT_TRUE(platformClockIsVirtual());
    uint32_t start = platformTickCount();
    int64_t calendarStart = platformCalendarTime();
    const struct {
        int frames;
        uint32_t ms;
    } marks[] = {{1, 16}, {2, 33}, {3, 50}, {59, 983}, {60, 1000}, {6000, 100000}};
    int done = 0;
    for (const auto& mark : marks) {
        while (done < mark.frames) {
            platformAdvanceVirtualFrame();
            ++done;
        }
        EXPECT_EQ(platformTickCount() - start, mark.ms) << mark.frames;
    }
    // The calendar follows the virtual seconds, so seeds taken from it repeat between runs.
    EXPECT_EQ(platformCalendarTime() - calendarStart, 100);
    platformUseVirtualClock(0);
    EXPECT_FALSE(platformClockIsVirtual());
}

TEST(VirtualClock, HandsOverToTheWallClockWithoutAJump) {
    platformUseVirtualClock(60);
    uint32_t start = platformTickCount();
    int64_t calendarStart = platformCalendarTime();
    for (int frame = 0; frame < 6000; ++frame) platformAdvanceVirtualFrame();
    platformContinueOnWallClock();
    EXPECT_FALSE(platformClockIsVirtual());
    // Only the moments this test takes pass after the hand-over; the wall clock itself would be
    // the machine's uptime and the real date.
    uint32_t ticks = platformTickCount() - start;
    EXPECT_GE(ticks, 100000u);
    EXPECT_LT(ticks, 105000u);
    int64_t seconds = platformCalendarTime() - calendarStart;
    EXPECT_GE(seconds, 100);
    EXPECT_LT(seconds, 105);
    platformUseVirtualClock(0);
}

}  // namespace
