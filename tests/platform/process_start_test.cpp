// The process's start time as /proc/self/stat gives it.
#include "platform/posix/process_start.h"

#include <gtest/gtest.h>

#include <time.h>

#include "platform/clock.h"

namespace {

// The name field is free text: spaces and parentheses in it must not shift the count.
TEST(ProcessStart, ReadsTheStartTimeFieldAfterTheName) {
    const char* tail = " S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 987654 20 21\n";
    const struct {
        const char* name;
        int result;
        unsigned long long ticks;
    } cases[] = {
        {"(merivanth)", 0, 987654},
        {"(a b) c)", 0, 987654},
        {"((x) (y))", 0, 987654},
        {"()", 0, 987654},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string line = std::string("4242 ") + c.name + tail;
        unsigned long long ticks = 0;
        EXPECT_EQ(parseStatStartTicks(line.c_str(), &ticks), c.result);
        EXPECT_EQ(ticks, c.ticks);
    }
}

TEST(ProcessStart, RefusesWhatIsNotAStatLine) {
    const char* lines[] = {
        "",
        "4242 merivanth S 1 2 3",                                        // no parentheses
        "4242 (merivanth) S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17",  // cut before the field
        "4242 (merivanth) S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 -5 20",
        "4242 (merivanth) S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 12x 20",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        unsigned long long ticks = 0;
        EXPECT_EQ(parseStatStartTicks(line, &ticks), -1);
    }
    EXPECT_EQ(parseStatStartTicks(nullptr, nullptr), -1);
}

// This very process: started after boot and before now.
TEST(ProcessStart, ThisProcessStartedBetweenBootAndNow) {
    double start = processStartBootMilliseconds();
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
    EXPECT_GT(start, 0.0);
    EXPECT_LE(start, nowMs);
    EXPECT_GE(platformProcessMilliseconds(), 0.0);
    EXPECT_LE(platformProcessMilliseconds(), nowMs);
}

}  // namespace
