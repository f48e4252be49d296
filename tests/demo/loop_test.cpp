// --loop: every pass starts again as at process start and draws the frames of the first.
#include <gtest/gtest.h>

#include "support/demo_process.h"
#include "support/scratch_directory.h"

namespace {

class LoopTest : public DemoRunTest {
protected:
    std::string shot(const std::string& time, int pass) {
        return readWholeFile(work.path + "shot-" + time + "-pass" + std::to_string(pass) + ".png");
    }
};

// Each pass starts at 276 as --from asks, the 276 s before it run unseen, so the duel's end and
// the credits are drawn from a state every scene before them has moved. A pass lasts a little
// over 301 s at 60 fps: --until stops the third pass at about 291.
TEST_F(LoopTest, ThreePassesDrawTheSameFramesAtTheSameDemoTimes) {
    const std::vector<std::string> times = {"277", "279.5", "290", "300"};
    DemoRun result = run({"--headless", "--fps", "60", "--loop", "--from", "276", "--shots",
                          "277,279.5,290,300", "--shot-dir", work.path, "--until", "893"});
    EXPECT_EQ(result.exitStatus, 0) << result.errorOutput;
    EXPECT_EQ(jsonString(result.stats, "exit"), "until");
    for (const std::string& time : times) {
        SCOPED_TRACE(time);
        std::string first = shot(time, 1);
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(shot(time, 2), first);
        if (time != "300") {
            EXPECT_EQ(shot(time, 3), first);
        }
    }
    EXPECT_TRUE(shot("300", 3).empty());  // the run ended before it
    EXPECT_TRUE(readWholeFile(work.path + "shot-277.png").empty());
    EXPECT_TRUE(nothingLeft());
}

TEST_F(LoopTest, EscapeEndsALoopingRun) {
    DemoRun result = run({"--headless", "--fps", "60", "--loop", "--press", "2:ESC"});
    EXPECT_EQ(result.exitStatus, 0) << result.errorOutput;
    EXPECT_EQ(jsonString(result.stats, "exit"), "escape");
    EXPECT_TRUE(nothingLeft());
}

}  // namespace
