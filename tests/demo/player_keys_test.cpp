// Space, Right, Left and Home through --press: a jump lands on the frames a --from run shows, a
// jump back and Home start the demo again, a pause holds everything and moves nothing.
#include <gtest/gtest.h>

#include "support/demo_process.h"
#include "support/scratch_directory.h"

namespace {

using PlayerKeysTest = DemoRunTest;

// Right at 5 lands at 15; Left at 20 starts again and lands at 10. The shot of 12, passed over
// by the first jump, is taken when 12 is played after the second.
TEST_F(PlayerKeysTest, AJumpShowsTheFramesOfARunStartedThere) {
    ScratchDirectory jumped;
    DemoRun keys = run({"--headless", "--fps", "60", "--press", "5:RIGHT,20:LEFT,12.5:ESC",
                        "--shots", "12,15,16", "--shot-dir", jumped.path});
    ASSERT_EQ(keys.exitStatus, 0) << keys.errorOutput;
    EXPECT_EQ(jsonString(keys.stats, "exit"), "escape");
    EXPECT_EQ(jsonNumber(keys.stats, "jumps"), 2.0);
    EXPECT_EQ(jsonNumber(keys.stats, "from"), 0.0);
    // 5 s, 5 s and 2.5 s shown, at 60 frames a second.
    EXPECT_LT(jsonNumber(keys.stats, "frames"), 60 * 13);

    const struct {
        const char* from;
        const char* until;
        const char* shots;
        std::vector<std::string> labels;
    } starts[] = {{"10", "12", "12", {"12"}}, {"15", "16", "15,16", {"15", "16"}}};
    for (const auto& start : starts) {
        ScratchDirectory started;
        DemoRun from = run({"--headless", "--fps", "60", "--from", start.from, "--until",
                            start.until, "--shots", start.shots, "--shot-dir", started.path});
        ASSERT_EQ(from.exitStatus, 0) << from.errorOutput;
        for (const std::string& label : start.labels) {
            std::string expected = shotBytes(started, label);
            ASSERT_FALSE(expected.empty()) << label;
            EXPECT_TRUE(shotBytes(jumped, label) == expected) << "the frame at " << label;
        }
    }
    EXPECT_TRUE(nothingLeft());
}

// Both start again from 0 with every state as at the start: the countdown beeps again from its
// first second, and the frames are those of a run that never went back.
TEST_F(PlayerKeysTest, LeftNearTheStartAndHomeStartAgainFromZero) {
    ScratchDirectory plain;
    DemoRun once = run({"--headless", "--fps", "60", "--until", "5", "--shots", "4.5",
                        "--shot-dir", plain.path});
    ASSERT_EQ(once.exitStatus, 0) << once.errorOutput;
    for (const char* key : {"4:LEFT", "4:HOME"}) {
        SCOPED_TRACE(key);
        ScratchDirectory again;
        DemoRun result = run({"--headless", "--fps", "60", "--press", key, "--until", "5",
                              "--shots", "4.5", "--shot-dir", again.path});
        ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
        EXPECT_EQ(jsonString(result.stats, "exit"), "until");
        EXPECT_EQ(jsonNumber(result.stats, "jumps"), 1.0);
        EXPECT_EQ(countOf(result.stats, "\"t\": 1.000"), 2u) << result.stats;
        EXPECT_EQ(countOf(result.stats, "\"t\": 4.000"), 2u) << result.stats;
        EXPECT_EQ(countOf(result.stats, "\"t\": 5.000"), 1u) << result.stats;
        EXPECT_GT(jsonNumber(result.stats, "frames"), 60 * 9 - 5);
        EXPECT_TRUE(shotBytes(again, "4.5") == shotBytes(plain, "4.5"));
    }
    EXPECT_TRUE(nothingLeft());
}

// Under --fps a pause moves nothing: the frames, the sounds and their times are those of a run
// without it. While paused the demo time stands, so the press that resumes is one of that time.
TEST_F(PlayerKeysTest, APauseOnTheVirtualClockChangesNoFrame) {
    ScratchDirectory plain;
    DemoRun once = run({"--headless", "--fps", "60", "--until", "6", "--shots", "5.5,6",
                        "--shot-dir", plain.path});
    ASSERT_EQ(once.exitStatus, 0) << once.errorOutput;
    ScratchDirectory paused;
    DemoRun result = run({"--headless", "--fps", "60", "--press", "5:SPACE,5:SPACE", "--until",
                          "6", "--shots", "5.5,6", "--shot-dir", paused.path});
    ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
    EXPECT_EQ(jsonNumber(result.stats, "pauses"), 1.0);
    EXPECT_EQ(jsonNumber(result.stats, "jumps"), 0.0);
    EXPECT_EQ(jsonNumber(result.stats, "frames"), jsonNumber(once.stats, "frames"));
    EXPECT_EQ(countOf(result.stats, "\"sound\""), countOf(once.stats, "\"sound\""));
    for (const char* label : {"5.5", "6"}) {
        std::string expected = shotBytes(plain, label);
        ASSERT_FALSE(expected.empty()) << label;
        EXPECT_TRUE(shotBytes(paused, label) == expected) << "the frame at " << label;
    }
}

// Keys during a pause: Escape quits at the paused time; a jump lands, holds there, and goes on
// with the frames of a run started there.
TEST_F(PlayerKeysTest, KeysDuringAPause) {
    DemoRun quit = run({"--headless", "--fps", "60", "--press", "3:SPACE,3:ESC"});
    ASSERT_EQ(quit.exitStatus, 0) << quit.errorOutput;
    EXPECT_EQ(jsonString(quit.stats, "exit"), "escape");
    EXPECT_EQ(jsonNumber(quit.stats, "pauses"), 1.0);
    EXPECT_LT(jsonNumber(quit.stats, "end_demo_time"), 3.02);

    ScratchDirectory jumped;
    DemoRun jump = run({"--headless", "--fps", "60", "--press", "5:SPACE,5:RIGHT,15:SPACE",
                        "--until", "16", "--shots", "15.5", "--shot-dir", jumped.path});
    ASSERT_EQ(jump.exitStatus, 0) << jump.errorOutput;
    EXPECT_EQ(jsonNumber(jump.stats, "pauses"), 2.0);  // at 5, and where the jump landed
    ScratchDirectory started;
    DemoRun from = run({"--headless", "--fps", "60", "--from", "15", "--until", "16", "--shots",
                        "15.5", "--shot-dir", started.path});
    ASSERT_EQ(from.exitStatus, 0) << from.errorOutput;
    std::string expected = shotBytes(started, "15.5");
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(shotBytes(jumped, "15.5") == expected);
}

// Right within the last 10 s runs the credits to their end unseen, and the demo ends as they do.
TEST_F(PlayerKeysTest, RightPastTheEndEndsTheDemoAsTheCreditsDo) {
    DemoRun result = run({"--headless", "--fps", "60", "--from", "295", "--press", "296:RIGHT"});
    ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
    EXPECT_EQ(jsonString(result.stats, "exit"), "credits");
    EXPECT_LT(jsonNumber(result.stats, "frames"), 90);
    EXPECT_TRUE(nothingLeft());
}

// Jumps on the wall clock step their unseen frames at 60 a second and hand back to real time.
TEST_F(PlayerKeysTest, AJumpOnTheWallClockGoesOnFromWhereItLands) {
    DemoRun result = run({"--headless", "--press", "1:RIGHT", "--until", "12"});
    ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
    EXPECT_EQ(jsonString(result.stats, "exit"), "until");
    EXPECT_EQ(jsonNumber(result.stats, "jumps"), 1.0);
    EXPECT_GE(jsonNumber(result.stats, "end_demo_time"), 12.0);
    EXPECT_LT(jsonNumber(result.stats, "end_demo_time"), 12.5);
    // The countdown's beeps of the seconds passed over are not heard.
    EXPECT_EQ(countOf(result.stats, "\"t\": 5."), 0u) << result.stats;
}

TEST_F(PlayerKeysTest, KeysThePressOptionDoesNotKnowAreRefused) {
    for (const char* press : {"5:PAUSE", "5:space", "5:UP", "5:"}) {
        DemoRun result = run({"--headless", "--press", press});
        EXPECT_EQ(result.exitStatus, 2) << press;
        EXPECT_NE(result.errorOutput.find("SPACE, LEFT, RIGHT or HOME"), std::string::npos)
            << result.errorOutput;
    }
}

// With no window nothing but the presses of the paused time can end a pause: a line that leaves
// one that none of them ends is refused before playing, instead of a run that never ends.
TEST_F(PlayerKeysTest, AHeadlessPauseThatNothingEndsIsRefused) {
    const struct {
        const char* presses;
        const char* until;
        int status;
    } cases[] = {
        {"1:SPACE", "1.5", 2},
        {"1:SPACE,1:SPACE,1:SPACE", "1.5", 2},
        {"1:SPACE,2:SPACE", "1.5", 2},
        {"1:SPACE,1:SPACE", "1.5", 0},
        {"1:SPACE,1:ESC", "1.5", 0},
        {"1:SPACE,1:RIGHT,11:SPACE", "1.5", 0},
        // A jump keeps the pause: it lands where only the presses of that time can end it.
        {"1:SPACE,1:RIGHT", "30", 2},
        {"1:SPACE,1:HOME", "30", 2},
        {"1:SPACE,1:LEFT", "30", 2},
        {"1:SPACE,1:RIGHT,1:SPACE", "30", 2},  // the jump passes over the second SPACE
        {"1:SPACE,1:HOME,1:SPACE", "30", 2},   // held at 0, before the second SPACE's time
        {"1:SPACE,1:RIGHT,11:SPACE", "11.5", 0},
        {"2:RIGHT,20:SPACE,20:LEFT,10:SPACE", "11", 0},  // 10 passed over, then played again
        {"1:SPACE,1:RIGHT,11:ESC", "30", 0},
        {"1:SPACE,1:RIGHT", "5", 0},  // the jump lands past --until, which ends the run
    };
    for (const auto& c : cases) {
        DemoRun result = run({"--headless", "--fps", "60", "--until", c.until, "--press", c.presses});
        EXPECT_EQ(result.exitStatus, c.status) << c.presses << "\n" << result.errorOutput;
        if (c.status == 2) {
            EXPECT_NE(result.errorOutput.find("for good"), std::string::npos) << result.errorOutput;
        }
    }
    // With --loop a jump past the end starts the next pass, whose unseen frames up to --from
    // hold the pause before any press of that pass comes.
    DemoRun result = run({"--headless", "--fps", "60", "--loop", "--from", "280", "--until", "590",
                          "--press", "295:SPACE,295:RIGHT"});
    EXPECT_EQ(result.exitStatus, 2) << result.errorOutput;
    EXPECT_NE(result.errorOutput.find("for good at 280 s"), std::string::npos) << result.errorOutput;
}

}  // namespace
