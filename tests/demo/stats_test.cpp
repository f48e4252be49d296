// The stats file's frame times: what a frame's time holds and what it leaves out.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "demo/stall.h"
#include "demo/stats.h"
#include "demo/timeline.h"
#include "platform/clock.h"
#include "support/demo_process.h"

namespace {

// A value of a scene's record; -1 when the scene has none.
double sceneNumber(const std::string& json, const char* scene, const char* key) {
    size_t at = json.find(std::string("\"name\": \"") + scene + "\"");
    if (at == std::string::npos) return -1.0;
    return jsonNumber(json.substr(at), key);
}

TEST(StatsFile, AShotsWritingIsLeftOutOfItsFrameAndSummedApart) {
    statsEnable();
    const double shotMs = 150.0;
    statsBeginFrame();
    statsBeginShot();
    // Stands for a PNG being written: much longer than the rest of the frame.
    double start = platformProcessMilliseconds();
    while (platformProcessMilliseconds() - start < shotMs) {
    }
    statsEndShot();
    statsEndFrame(SCENE_COUNTDOWN);

    ScratchDirectory scratch;
    ASSERT_EQ(statsWrite(scratch.path + "stats.json", "until", 1.0f), 0);
    std::string json = readWholeFile(scratch.path + "stats.json");
    EXPECT_GE(jsonNumber(json, "shots_ms"), shotMs) << json;
    double frameMs = sceneNumber(json, "countdown", "max_ms");
    EXPECT_GE(frameMs, 0.0) << json;
    EXPECT_LT(frameMs, shotMs) << json;
}

// A stall is not a frame of its scene: the frame it was spent in (a stop during the swap) leaves
// the scene's times, a frame before a stall spent between frames stays, and the stalls are
// counted apart.
TEST(StatsFile, TheFrameAStallWasSpentInLeavesItsScenesTimes) {
    statsEnable();
    auto frame = [](int heldMs) {
        statsBeginFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(heldMs));
        statsEndFrame(SCENE_WORDS);
    };
    frame(0);
    frame(stallThresholdMs + 100);
    statsRecordStall(1000);
    frame(0);
    statsRecordStall(400);

    ScratchDirectory scratch;
    ASSERT_EQ(statsWrite(scratch.path + "stats.json", "until", 1.0f), 0);
    const std::string json = readWholeFile(scratch.path + "stats.json");
    EXPECT_EQ(jsonNumber(json, "stalls"), 2.0) << json;
    EXPECT_EQ(jsonNumber(json, "stalled_ms"), 1400.0) << json;
    EXPECT_EQ(jsonNumber(json, "frames"), 3.0) << json;
    EXPECT_EQ(sceneNumber(json, "words", "frames"), 2.0) << json;
    EXPECT_GE(sceneNumber(json, "words", "max_ms"), 0.0) << json;
    EXPECT_LT(sceneNumber(json, "words", "max_ms"), stallThresholdMs) << json;
}

}  // namespace
