// Starting later than 0 (--from) and the window's size (--size), through the whole program.
#include <gtest/gtest.h>

#include <cstdint>

#include "support/demo_process.h"

namespace {

using StartAndSizeTest = DemoRunTest;

uint32_t bigEndian32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

TEST_F(StartAndSizeTest, StartingLaterShowsWhatAFullRunShowsBitForBit) {
    // The countdown's first beeps, the leader falling apart, and the logo after its explosion
    // (whose sound, at 25 s, started before the start and stays unheard). At 20 frames a second
    // the full run stays short; the hidden frames run the same way at any rate.
    const struct {
        const char* from;
        const char* shot;
        const char* soundHeard;  // the "t" of the one sound started after the start, if any
    } cases[] = {
        {"3.5", "4.5", "4.000"},
        {"19.5", "20.5", ""},
        {"26", "27", ""},
    };
    ScratchDirectory fullShots;
    DemoRun full = run({"--headless", "--fps", "20", "--until", "27", "--shots", "4.5,20.5,27",
                        "--shot-dir", fullShots.path});
    ASSERT_EQ(full.exitStatus, 0) << full.errorOutput;
    EXPECT_EQ(jsonNumber(full.stats, "from"), 0.0);
    for (const auto& c : cases) {
        ScratchDirectory laterShots;
        DemoRun later = run({"--headless", "--fps", "20", "--from", c.from, "--until", c.shot,
                             "--shots", c.shot, "--shot-dir", laterShots.path});
        ASSERT_EQ(later.exitStatus, 0) << later.errorOutput;
        EXPECT_EQ(jsonString(later.stats, "exit"), "until");
        EXPECT_FLOAT_EQ(jsonNumber(later.stats, "from"), std::stof(c.from));
        // Only the second before the shot is drawn, about 20 frames.
        EXPECT_LT(jsonNumber(later.stats, "frames"), 25) << c.from;
        EXPECT_TRUE(sameShots(laterShots, fullShots, {c.shot})) << "starting at " << c.from;
        std::string heard = c.soundHeard;
        EXPECT_EQ(countOf(later.stats, "\"t\": "), heard.empty() ? 0u : 1u) << later.stats;
        if (!heard.empty()) {
            EXPECT_NE(later.stats.find("\"t\": " + heard), std::string::npos) << later.stats;
        }
    }
}

TEST_F(StartAndSizeTest, StartingLaterOnTheWallClockGoesOnFromTheStartTime) {
    // The hidden frames run on the virtual clock; then real time takes over without a jump.
    DemoRun result = run({"--headless", "--from", "40", "--until", "41"});
    ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
    EXPECT_EQ(jsonString(result.stats, "exit"), "until");
    EXPECT_GE(jsonNumber(result.stats, "end_demo_time"), 41.0);
    EXPECT_LT(jsonNumber(result.stats, "end_demo_time"), 42.0);
    EXPECT_GT(jsonNumber(result.stats, "frames"), 1);
}

TEST_F(StartAndSizeTest, TheWindowSizeIsTheShotSize) {
    const struct {
        const char* size;
        uint32_t width, height;
    } cases[] = {{"640x360", 640, 360}, {"1024x768", 1024, 768}};
    for (const auto& c : cases) {
        ScratchDirectory shots;
        DemoRun result = run({"--headless", "--fps", "20", "--size", c.size, "--until", "0.5",
                              "--shots", "0.5", "--shot-dir", shots.path});
        ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
        std::string png = shotBytes(shots, "0.5");
        ASSERT_GT(png.size(), 24u) << c.size;
        EXPECT_EQ(bigEndian32(png, 16), c.width) << c.size;
        EXPECT_EQ(bigEndian32(png, 20), c.height) << c.size;
    }
}

}  // namespace
