// Space, Right, Left and Home through --press: a jump lands on the frames a --from run shows, a
// jump back and Home start the demo again, a pause holds everything and moves nothing.
#include <gtest/gtest.h>

#include "support/demo_process.h"
#include "support/scratch_directory.h"

namespace {

using PlayerKeysTest = DemoRunTest;

// A pressed run and the runs whose frames it must show, bit for bit, at the shots' labels: where a
// jump lands, the frames of a run started there; after a jump back, Home or a pause, those of a
// run without the keys. Its stats are checked against the first of them.
struct ShownAgain {
    std::vector<std::string> args;  // after --headless --fps 60, with --shots and --shot-dir
    std::vector<std::string> labels;
};
struct PressedRun {
    const char* what;
    std::vector<std::string> args;
    std::vector<std::string> labels;
    std::vector<ShownAgain> shownAgain;
    void (*checkStats)(const DemoRun& pressed, const DemoRun& first);
};

std::string joined(const std::vector<std::string>& labels) {
    std::string line;
    for (const std::string& label : labels) line += (line.empty() ? "" : ",") + label;
    return line;
}

TEST_F(PlayerKeysTest, APressedRunShowsTheFramesOfTheRunItStandsFor) {
    // Both start again from 0 with every state as at the start: the countdown beeps again from
    // its first second.
    const auto startedAgain = [](const DemoRun& pressed, const DemoRun&) {
        EXPECT_EQ(jsonString(pressed.stats, "exit"), "until");
        EXPECT_EQ(jsonNumber(pressed.stats, "jumps"), 1.0);
        EXPECT_EQ(countOf(pressed.stats, "\"t\": 1.000"), 2u) << pressed.stats;
        EXPECT_EQ(countOf(pressed.stats, "\"t\": 4.000"), 2u) << pressed.stats;
        EXPECT_EQ(countOf(pressed.stats, "\"t\": 5.000"), 1u) << pressed.stats;
        EXPECT_GT(jsonNumber(pressed.stats, "frames"), 60 * 9 - 5);
    };
    const PressedRun cases[] = {
        // Right at 5 lands at 15; Left at 20 starts again and lands at 10. The shot of 12, passed
        // over by the first jump, is taken when 12 is played after the second.
        {"a jump on and a jump back",
         {"--press", "5:RIGHT,20:LEFT,12.5:ESC"},
         {"12", "15", "16"},
         {{{"--from", "10", "--until", "12"}, {"12"}}, {{"--from", "15", "--until", "16"}, {"15", "16"}}},
         [](const DemoRun& pressed, const DemoRun&) {
             EXPECT_EQ(jsonString(pressed.stats, "exit"), "escape");
             EXPECT_EQ(jsonNumber(pressed.stats, "jumps"), 2.0);
             EXPECT_EQ(jsonNumber(pressed.stats, "from"), 0.0);
             // 5 s, 5 s and 2.5 s shown, at 60 frames a second.
             EXPECT_LT(jsonNumber(pressed.stats, "frames"), 60 * 13);
         }},
        {"Left near the start", {"--press", "4:LEFT", "--until", "5"}, {"4.5"}, {{{"--until", "5"}, {"4.5"}}},
         startedAgain},
        {"Home", {"--press", "4:HOME", "--until", "5"}, {"4.5"}, {{{"--until", "5"}, {"4.5"}}}, startedAgain},
        // Under --fps a pause moves nothing: the frames, the sounds and their times are those of a
        // run without it. While paused the demo time stands, so the press that resumes is one of
        // that time.
        {"a pause on the virtual clock",
         {"--press", "5:SPACE,5:SPACE", "--until", "6"},
         {"5.5", "6"},
         {{{"--until", "6"}, {"5.5", "6"}}},
         [](const DemoRun& pressed, const DemoRun& plain) {
             EXPECT_EQ(jsonNumber(pressed.stats, "pauses"), 1.0);
             EXPECT_EQ(jsonNumber(pressed.stats, "jumps"), 0.0);
             EXPECT_EQ(jsonNumber(pressed.stats, "frames"), jsonNumber(plain.stats, "frames"));
             EXPECT_EQ(countOf(pressed.stats, "\"sound\""), countOf(plain.stats, "\"sound\""));
         }},
        // A jump during a pause lands, holds there, and goes on with the frames of a run started
        // there.
        {"a jump during a pause",
         {"--press", "5:SPACE,5:RIGHT,15:SPACE", "--until", "16"},
         {"15.5"},
         {{{"--from", "15", "--until", "16"}, {"15.5"}}},
         [](const DemoRun& pressed, const DemoRun&) {
             EXPECT_EQ(jsonNumber(pressed.stats, "pauses"), 2.0);  // at 5, and where the jump landed
         }},
    };
    const auto shotRun = [this](std::vector<std::string> args, const std::vector<std::string>& labels,
                                const ScratchDirectory& shots) {
        args.insert(args.begin(), {"--headless", "--fps", "60"});
        args.insert(args.end(), {"--shots", joined(labels), "--shot-dir", shots.path});
        return run(args);
    };
    for (const PressedRun& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDirectory pressedShots;
        const DemoRun pressed = shotRun(c.args, c.labels, pressedShots);
        ASSERT_EQ(pressed.exitStatus, 0) << pressed.errorOutput;
        std::vector<DemoRun> shown;
        for (const ShownAgain& again : c.shownAgain) {
            ScratchDirectory shots;
            shown.push_back(shotRun(again.args, again.labels, shots));
            ASSERT_EQ(shown.back().exitStatus, 0) << shown.back().errorOutput;
            EXPECT_TRUE(sameShots(pressedShots, shots, again.labels));
        }
        c.checkStats(pressed, shown.front());
        EXPECT_TRUE(nothingLeft());
    }
}

// A key that ends the run, or hands it on, and what the run's stats say of where it ended.
TEST_F(PlayerKeysTest, ARunEndsWhereItsKeysLeaveIt) {
    const struct {
        const char* what;
        std::vector<std::string> args;
        const char* exit;
        void (*checkStats)(const std::string& stats);
    } cases[] = {
        // Escape during a pause quits at the paused time.
        {"Escape during a pause",
         {"--fps", "60", "--press", "3:SPACE,3:ESC"},
         "escape",
         [](const std::string& stats) {
             EXPECT_EQ(jsonNumber(stats, "pauses"), 1.0);
             EXPECT_LT(jsonNumber(stats, "end_demo_time"), 3.02);
         }},
        // Right within the last 10 s runs the credits to their end unseen, and the demo ends as
        // they do.
        {"Right past the end",
         {"--fps", "60", "--from", "295", "--press", "296:RIGHT"},
         "credits",
         [](const std::string& stats) { EXPECT_LT(jsonNumber(stats, "frames"), 90); }},
        // Jumps on the wall clock step their unseen frames at 60 a second and hand back to real
        // time.
        {"a jump on the wall clock",
         {"--press", "1:RIGHT", "--until", "12"},
         "until",
         [](const std::string& stats) {
             EXPECT_EQ(jsonNumber(stats, "jumps"), 1.0);
             EXPECT_GE(jsonNumber(stats, "end_demo_time"), 12.0);
             EXPECT_LT(jsonNumber(stats, "end_demo_time"), 12.5);
             // The countdown's beeps of the seconds passed over are not heard.
             EXPECT_EQ(countOf(stats, "\"t\": 5."), 0u) << stats;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = {"--headless"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        DemoRun result = run(args);
        ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
        EXPECT_EQ(jsonString(result.stats, "exit"), c.exit);
        c.checkStats(result.stats);
        EXPECT_TRUE(nothingLeft());
    }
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
