// The frame step: which scene each demo time belongs to, and what the process-wide clock does
// from the first frame to the end of the credits.
#include <gtest/gtest.h>

#include "scenes/title_and_credits.h"
#include "services/archive.h"
#include "demo/core/timeline.h"
#include "demo/start/start_up.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/window.h"
#include "support/gl_test_context.h"

namespace {

TEST(SceneTable, EachBoundBelongsToTheSceneThatStartsThere) {
    const struct {
        float time;
        SceneIndex scene;
    } cases[] = {
        {0.0f, SCENE_COUNTDOWN},  {20.999f, SCENE_COUNTDOWN}, {21.0f, SCENE_LOGO},
        {25.0f, SCENE_LOGO},      {28.999f, SCENE_LOGO},      {29.0f, SCENE_PRESENTS},
        {44.999f, SCENE_PRESENTS}, {45.0f, SCENE_CHAOS},      {106.0f, SCENE_WORDS},
        {214.999f, SCENE_WORDS},  {215.0f, SCENE_TITLE},      {216.999f, SCENE_TITLE},
        {217.0f, SCENE_DUEL},     {279.999f, SCENE_DUEL},     {280.0f, SCENE_CREDITS},
        {5000.0f, SCENE_CREDITS},
    };
    for (const auto& c : cases) EXPECT_EQ(sceneAt(c.time), c.scene) << c.time;
    EXPECT_STREQ(sceneName(SCENE_COUNTDOWN), "countdown");
    EXPECT_STREQ(sceneName(SCENE_CREDITS), "credits");
}

// The clock's latches belong to the process, so the whole life of a run is one test, in order.
TEST(FrameStep, FirstFrameDrawsNothingAndTheCreditsEndTheRun) {
    GlTestContext context;
    ASSERT_TRUE(context.ok());
    std::string startDirectory = platformCurrentDirectory();
    static KeyState keys;
    static WindowState state;
    state.keys = &keys;
    state.window = context.window;
    keepRunning = 1;
    // The build's archive, wherever the test program runs from.
    ASSERT_EQ(platformSetCurrentDirectory(MERIVANTH_BUILD_DIR), 0);
    ASSERT_EQ(startDemo(&state, &keys), 1);

    demoClock.elapsedMs = 0;
    updateClockAndKeys(1234);  // start-up took a while
    drawDemoFrame();
    EXPECT_EQ(timeline.frameScene, -1);
    EXPECT_EQ(state.clockOrigin, platformTickCount());
    EXPECT_FLOAT_EQ(credits.creditsScroll, -3.85f);

    updateClockAndKeys(16);
    drawDemoFrame();
    EXPECT_EQ(timeline.frameScene, SCENE_COUNTDOWN);
    EXPECT_FLOAT_EQ(timeline.previousDemoTime, 0.016f);

    updateClockAndKeys(217000);
    drawDemoFrame();
    EXPECT_EQ(timeline.frameScene, SCENE_DUEL);
    EXPECT_TRUE(timeline.lightOneReady);
    EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
    EXPECT_FALSE(glIsEnabled(GL_LIGHT0));

    // The first credits frame gets the whole gap since the duel's last frame.
    updateClockAndKeys(280000);
    drawDemoFrame();
    EXPECT_EQ(timeline.frameScene, SCENE_CREDITS);
    EXPECT_NEAR(credits.creditsScroll, -3.85f + 0.7f * 63.0f, 1e-3);
    // That gap alone is past the end: the run ends right after this frame.
    EXPECT_EQ(keepRunning, 0);
    PlatformMessage message;
    bool quitPosted = false;
    while (platformPeekMessage(&message)) quitPosted = quitPosted || message.message == WM_QUIT;
    EXPECT_TRUE(quitPosted);

    deleteUnpackedFiles();
    platformSetCurrentDirectory(startDirectory);
}

}  // namespace
