// The demo's window and its window procedure, on the offscreen display.
#include <gtest/gtest.h>

#include <cmath>

#include "demo/start/demo_window.h"
#include "platform/gl.h"
#include "platform/window.h"
#include "support/gl_test_context.h"

namespace {

// Sends messages straight to demoWindowProc and checks what they change: the key flags, the
// visible flag, GL state, two globals and the message queue. The fixture opens a window before
// each test and closes it afterwards. send() bypasses the queue and returns the procedure's own
// result, while drainFor() looks in the queue for what the procedure posted, such as WM_QUIT.
// drainFor() discards every message it reads, wanted or not, so a second call finds only newer
// ones.
bool drainFor(uint32_t wanted) {
    bool found = false;
    PlatformMessage message;
    while (platformPeekMessage(&message)) found = found || message.message == wanted;
    return found;
}

class DemoWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(platformInitVideo(true), 1);
        state.keys = &keys;
        state.init.application = &application;
        keys.keyDown[65] = 1;  // left over from an earlier window
        ASSERT_EQ(openDemoWindow(&state), 1);
        // Empties the queue of what opening left there; whether a WM_SIZE was among it does not
        // matter.
        drainFor(WM_SIZE);
    }
    void TearDown() override {
        closeDemoWindow(&state);
        EXPECT_EQ(state.window, nullptr);
    }
    intptr_t send(uint32_t message, uintptr_t wParam, intptr_t lParam = 0) {
        return demoWindowProc(state.window, message, wParam, lParam);
    }
    // state points at both application and keys, so they must outlast the window, which TearDown
    // closes before the members are destroyed.
    Application application;
    KeyState keys;
    WindowState state;
};

TEST_F(DemoWindowTest, OpensVisibleWithTheKeysCleared) {
    EXPECT_EQ(state.visible, 1);
    EXPECT_TRUE(state.glContext);
    EXPECT_EQ(keys.keyDown[65], 0);
    EXPECT_EQ(platformGetWindowUserData(state.window), &state);
}

TEST_F(DemoWindowTest, KeyMessagesSetAndClearTheirFlagsOnly) {
    EXPECT_EQ(send(WM_KEYDOWN, VK_ESCAPE), 0);
    EXPECT_EQ(keys.keyDown[VK_ESCAPE], 1);
    send(WM_KEYUP, VK_ESCAPE);
    EXPECT_EQ(keys.keyDown[VK_ESCAPE], 0);
    send(WM_KEYDOWN, 300);  // past the table: default processing, no flag
    // The whole table is checked, so a code cut to eight bits (300 to 44) would show too.
    for (int32_t flag : keys.keyDown) EXPECT_EQ(flag, 0);
}

TEST_F(DemoWindowTest, SizeMessagesShowHideAndSurviveAZeroHeight) {
    send(WM_SIZE, SIZE_MINIMIZED, makeSizeParam(0, 0));
    EXPECT_EQ(state.visible, 0);
    send(WM_SIZE, SIZE_RESTORED, makeSizeParam(640, 0));
    EXPECT_EQ(state.visible, 1);
    GLfloat projection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    // A width-to-height ratio of 640 / 0 would put an infinity or NaN in the matrix.
    for (GLfloat value : projection) EXPECT_TRUE(std::isfinite(value));
    send(WM_SIZE, SIZE_MAXIMIZED, makeSizeParam(1024, 768));
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 1024);
    EXPECT_EQ(viewport[3], 768);
}

TEST_F(DemoWindowTest, ToggleFlipsTheRequestedModeAndEndsTheGeneration) {
    fullScreenRequested = 1;
    send(WM_TOGGLE_MODE, 0);
    EXPECT_EQ(fullScreenRequested, 0);
    EXPECT_TRUE(drainFor(WM_QUIT));
    send(WM_TOGGLE_MODE, 0);
    EXPECT_EQ(fullScreenRequested, 1);
    drainFor(WM_QUIT);
}

// A pause keeps the frame it holds; the system's request to paint the window again shows it.
TEST_F(DemoWindowTest, APaintShowsTheHeldFrameAgainAndNothingElse) {
    int width = 0;
    int height = 0;
    platformClientSize(state.window, &width, &height);
    // With no pixels the comparisons below would hold for empty vectors.
    ASSERT_GT(width, 0);
    auto fill = [&](float r, float g, float b) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(r, g, b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    };
    // A frame of two halves, shown and held.
    fill(1.0f, 0.0f, 0.0f);
    // glClear obeys the scissor box, so only the left half turns green and the right stays red.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, width / 2, height);
    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    // Read before the swap, since the back buffer's contents are undefined after it.
    const std::vector<unsigned char> held = readFrameRgb(0, 0, width, height);
    platformSwapBuffers(state.window);
    platformKeepShownFrame(state.window);

    fill(0.0f, 0.0f, 1.0f);  // whatever the buffer holds meanwhile
    send(WM_PAINT, 0);
    EXPECT_TRUE(readFrameRgb(0, 0, width, height) == held);

    platformDropKeptFrame();  // the pause is over: the frames draw themselves
    fill(0.0f, 0.0f, 1.0f);
    // The blue frame is read back before the paint, so the comparison does not depend on how the
    // buffer rounds colours.
    const std::vector<unsigned char> drawn = readFrameRgb(0, 0, width, height);
    send(WM_PAINT, 0);
    EXPECT_TRUE(readFrameRgb(0, 0, width, height) == drawn);
}

TEST_F(DemoWindowTest, ScreenSaverAndMonitorPowerAreSwallowed) {
    EXPECT_EQ(send(WM_SYSCOMMAND, SC_SCREENSAVE), 0);
    EXPECT_EQ(send(WM_SYSCOMMAND, SC_MONITORPOWER), 0);
}

TEST_F(DemoWindowTest, CloseQuits) {
    // Set first, so that the 0 below can only come from WM_CLOSE.
    keepRunning = 1;
    send(WM_CLOSE, 0);
    EXPECT_EQ(keepRunning, 0);
    EXPECT_TRUE(drainFor(WM_QUIT));
}

}  // namespace
