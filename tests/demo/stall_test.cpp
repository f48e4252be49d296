// Stalls: a gap of more than a quarter second between two frames on the wall clock is a pause of
// that length, so the scenes never get it as one step; the virtual clocks never stall.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "demo/play/stall.h"
#include "demo/core/timeline.h"
#include "platform/clock.h"
#include "support/demo_process.h"
#include "support/png_pixels.h"
#include "support/scratch_directory.h"

namespace {

// The frame step's clock, from a last reading of 10 s (a shown frame's, a hidden one's or a
// pause's turn) to a frame gapMs later: the demo time that frame reads.
TEST(Stalls, AGapOverAQuarterSecondOnTheWallClockIsAPauseOfThatLength) {
    const struct {
        const char* what;
        bool virtualClock;
        bool startedBefore;  // at the frame step before
        bool started;
        uint32_t origin;
        int32_t gapMs;
        int32_t readsMs;
    } cases[] = {
        {"a frame", false, true, true, 5000, 17, 10017},
        {"a gap at the threshold", false, true, true, 5000, 250, 10250},
        {"a gap just over it", false, true, true, 5000, 251, 10000},
        {"a stopped process", false, true, true, 5000, 10000, 10000},
        {"a stall across the tick count's wrap", false, true, true, 0xfffff000u, 60000, 10000},
        {"a gap before the first frame", false, false, false, 5000, 10000, 20000},
        {"a gap after the first frame", false, false, true, 5000, 10000, 20000},
        {"a gap on the virtual clock", true, true, true, 5000, 10000, 20000},
    };
    const TimelineState keptTimeline = timeline;
    const DemoClock keptClock = demoClock;
    for (const auto& c : cases) {
        WindowState state;
        state.clockOrigin = c.origin;
        demoClock.elapsedMs = 10000;
        timeline.clockStarted = c.startedBefore;
        takeStallAsPause(&state, c.origin + 10000u);  // the frame step before, with no gap
        if (c.virtualClock) platformUseVirtualClock(60);
        timeline.clockStarted = c.started;
        const uint32_t tickCount = c.origin + 10000u + static_cast<uint32_t>(c.gapMs);
        takeStallAsPause(&state, tickCount);
        EXPECT_EQ(static_cast<int32_t>(tickCount - state.clockOrigin), c.readsMs) << c.what;
        platformUseVirtualClock(0);
    }
    timeline = keptTimeline;
    demoClock = keptClock;
}

std::vector<std::string> wordsSceneRun(const std::string& folder) {
    return {"--headless", "--from", "158.5", "--until", "161", "--shots", "159,161",
            "--shot-dir", folder, "--stats", folder + "stats.json"};
}

// The process stopped for a second in the words scene, on the wall clock, while the chrome body
// is on screen: after it the body is as in a run without the stop. Passed on as one step, the
// gap blew the body into shards over two fifths of the picture two seconds later (37 to 43 % of
// the pixels differ). Two wall-clock runs never draw the same frames: a word's flash caught in
// one shot and not the other, and on a busy machine the steps of slow frames, make up to 7 %.
TEST(Stalls, AStoppedProcessDrawsTheFramesOfARunWithoutTheStop) {
    ScratchDirectory plainTemp, stoppedTemp, plain, stopped;
    const pid_t plainRun = startDemo(wordsSceneRun(plain.path), plainTemp.path, plain.path + "errors");
    const pid_t stoppedRun =
        startDemo(wordsSceneRun(stopped.path), stoppedTemp.path, stopped.path + "errors");
    ASSERT_GT(plainRun, 0);
    ASSERT_GT(stoppedRun, 0);

    // The first shot is taken once the wall clock has taken over from the unseen frames.
    int status = -1;
    bool ended = false;
    const std::string firstShot = stopped.path + "shot-159.png";
    while (!ended && access(firstShot.c_str(), F_OK) != 0) {
        ended = waitpid(stoppedRun, &status, WNOHANG) == stoppedRun;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!ended) {
        kill(stoppedRun, SIGSTOP);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        kill(stoppedRun, SIGCONT);
        ASSERT_EQ(waitpid(stoppedRun, &status, 0), stoppedRun);
    }
    int plainStatus = -1;
    ASSERT_EQ(waitpid(plainRun, &plainStatus, 0), plainRun);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readWholeFile(stopped.path + "errors");
    ASSERT_TRUE(WIFEXITED(plainStatus) && WEXITSTATUS(plainStatus) == 0)
        << readWholeFile(plain.path + "errors");
    ASSERT_FALSE(ended) << "the run ended before its first shot";

    const std::string stats = readWholeFile(stopped.path + "stats.json");
    EXPECT_GE(jsonNumber(stats, "stalls"), 1.0) << stats;
    EXPECT_GE(jsonNumber(stats, "stalled_ms"), 500.0) << stats;
    const double share = pngShareOfPixelsDiffering(plain.path + "shot-161.png", stopped.path + "shot-161.png", 64);
    EXPECT_GE(share, 0.0);
    EXPECT_LT(share, 0.15);
    EXPECT_TRUE(plainTemp.entries().empty());
    EXPECT_TRUE(stoppedTemp.entries().empty());
}

}  // namespace
