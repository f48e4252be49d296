// The virtual clock and the C runtime's random generator that the scenes were tuned with.
#include <gtest/gtest.h>

#include <thread>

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

// Work done ahead on another thread re-seeds and draws without moving the demo's sequence.
TEST(Random, EachThreadDrawsFromItsOwn) {
    platformSrand(42);
    EXPECT_EQ(platformRand(), 175);
    int firstOfNewThread = 0;
    std::thread([&] {
        firstOfNewThread = platformRand();
        platformSrand(7);
        platformRand();
    }).join();
    EXPECT_EQ(firstOfNewThread, 41);  // as if seeded with 1, like the main thread at start
    EXPECT_EQ(platformRand(), 400);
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

// A jump on the wall clock steps its unseen frames on a virtual clock that goes on from the tick
// count; the progress bar's swaps are not frames.
TEST(VirtualClock, StartsFromAGivenTickAndHoldsWhileAskedTo) {
    platformUseVirtualClockAt(60, 4000000000u);
    EXPECT_EQ(platformTickCount(), 4000000000u);
    for (int frame = 0; frame < 3; ++frame) platformAdvanceVirtualFrame();
    EXPECT_EQ(platformTickCount(), 4000000050u);
    platformHoldVirtualClock(true);
    for (int frame = 0; frame < 10; ++frame) platformAdvanceVirtualFrame();
    platformHoldVirtualClock(false);
    EXPECT_EQ(platformTickCount(), 4000000050u);
    EXPECT_DOUBLE_EQ(platformClockMilliseconds(), 4000000050.0);
    // Past 2^32 ms the tick count wraps, as a 32-bit tick counter does.
    for (int frame = 0; frame < 60 * 300000; ++frame) platformAdvanceVirtualFrame();
    EXPECT_EQ(platformTickCount(), static_cast<uint32_t>(4000000050ull + 300000000ull));
    platformUseVirtualClock(0);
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
    // The pacing clock goes on from there too, and a sleep on it waits for its own reading.
    double clock = platformClockMilliseconds();
    EXPECT_GE(clock - start, 100000.0);
    EXPECT_LT(clock - start, 105000.0);
    platformSleepUntil(clock + 20.0);
    EXPECT_GE(platformClockMilliseconds(), clock + 20.0);
    platformUseVirtualClock(0);
}

}  // namespace
