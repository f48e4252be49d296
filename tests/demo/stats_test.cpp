// The stats file's frame times: what a frame's time holds and what it leaves out.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "demo/play/stall.h"
#include "demo/output/stats.h"
#include "demo/core/timeline.h"
#include "platform/clock.h"
#include "support/demo_process.h"

namespace {

double sceneNumber(const std::string& json, const char* scene, const char* name) {
    size_t at = json.find(std::string("\"name\": \"") + scene + "\"");
    if (at == std::string::npos) return -1.0;
    return jsonNumber(json.substr(at), name);
}

void spend(double ms) {
    double start = platformProcessMilliseconds();
    while (platformProcessMilliseconds() - start < ms) {
    }
}

std::string writtenStats() {
    ScratchDirectory scratch;
    EXPECT_EQ(statsWrite(scratch.path + "stats.json", "until", 1.0f), 0);
    return readWholeFile(scratch.path + "stats.json");
}

TEST(StatsFile, AShotsWritingIsLeftOutOfItsFrameAndSummedApart) {
    statsEnable();
    statsBeginFrame();
    statsEndFrame(SCENE_COUNTDOWN);  // the first drawn frame, kept apart
    const double shotMs = 150.0;
    statsBeginFrame();
    statsBeginShot();
    spend(shotMs);  // stands for a PNG being written: much longer than the rest of the frame
    statsEndShot();
    statsEndFrame(SCENE_COUNTDOWN);

    std::string json = writtenStats();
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
    frame(0);  // the first drawn frame, kept apart
    frame(0);
    frame(stallThresholdMs + 100);
    statsRecordStall(1000);
    frame(0);
    statsRecordStall(400);

    const std::string json = writtenStats();
    EXPECT_EQ(jsonNumber(json, "stalls"), 2.0) << json;
    EXPECT_EQ(jsonNumber(json, "stalled_ms"), 1400.0) << json;
    EXPECT_EQ(jsonNumber(json, "frames"), 4.0) << json;
    EXPECT_EQ(sceneNumber(json, "words", "frames"), 2.0) << json;
    EXPECT_GE(sceneNumber(json, "words", "max_ms"), 0.0) << json;
    EXPECT_LT(sceneNumber(json, "words", "max_ms"), stallThresholdMs) << json;
}

TEST(StatsFile, TheFirstDrawnFrameIsReportedApartFromItsScene) {
    statsEnable();
    statsBeginFrame();
    statsEndFrame(-1);  // the frame step that only starts the clock draws no scene
    const double firstMs = 120.0;
    statsBeginFrame();
    spend(firstMs);  // stands for a first frame that builds its drawing code
    statsEndFrame(SCENE_COUNTDOWN);
    for (int frame = 0; frame < 3; ++frame) {
        statsBeginFrame();
        statsEndFrame(SCENE_COUNTDOWN);
    }

    std::string json = writtenStats();
    EXPECT_GE(jsonNumber(json, "first_frame_ms"), firstMs) << json;
    EXPECT_GE(jsonNumber(json, "startup_ms"), firstMs) << json;
    EXPECT_EQ(jsonNumber(json, "frames"), 5) << json;
    EXPECT_EQ(sceneNumber(json, "countdown", "frames"), 3) << json;
    EXPECT_LT(sceneNumber(json, "countdown", "max_ms"), firstMs) << json;
    size_t slowest = 0;  // nor among the slowest frames
    for (size_t at = json.find("\"scene\": \"countdown\""); at != std::string::npos;
         at = json.find("\"scene\": \"countdown\"", at + 1)) {
        ++slowest;
    }
    EXPECT_EQ(slowest, 3u) << json;
}

}  // namespace
