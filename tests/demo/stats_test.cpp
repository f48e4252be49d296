// The stats file's frame times: what a frame's time holds and what it leaves out.
#include <gtest/gtest.h>

#include "demo/stats.h"
#include "demo/timeline.h"
#include "platform/clock.h"
#include "support/demo_process.h"

namespace {

double sceneMaxMs(const std::string& json, const char* scene) {
    size_t at = json.find(std::string("\"name\": \"") + scene + "\"");
    if (at == std::string::npos) return -1.0;
    return jsonNumber(json.substr(at), "max_ms");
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
    double frameMs = sceneMaxMs(json, "countdown");
    EXPECT_GE(frameMs, 0.0) << json;
    EXPECT_LT(frameMs, shotMs) << json;
}

}  // namespace
