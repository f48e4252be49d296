// The bar shown while frames run unseen: it must leave nothing behind for the frame after it,
// neither GL state, nor pixels, nor a step of the virtual clock.
#include "demo/output/progress_bar.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "platform/gl.h"
#include "support/gl_test_context.h"

namespace {

std::vector<double> matrix(GLenum which) {
    std::vector<double> values(16);
    glGetDoublev(which, values.data());
    return values;
}

TEST(ProgressBar, ShowsItselfAndLeavesTheStateTheBufferAndTheClockAsTheyWere) {
    GlTestContext context;
    ASSERT_TRUE(context.ok());
    WindowState state;
    state.window = context.window;

    // Some of what a scene leaves set.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glColor4f(0.1f, 0.2f, 0.3f, 0.4f);
    glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
    glViewport(10, 20, 300, 200);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, 4.0 / 3.0, 1.0, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(1.0f, 2.0f, -3.0f);
    std::vector<double> projection = matrix(GL_PROJECTION_MATRIX);
    std::vector<double> modelview = matrix(GL_MODELVIEW_MATRIX);

    platformUseVirtualClock(60);
    uint32_t ticks = platformTickCount();
    for (float done : {0.0f, 0.5f, 1.0f}) {
        glClearColor(1.0f, 1.0f, 1.0f, 1.0f);  // a scene's white would show through a bare clear
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
        presentProgressBar(&state, done);
        for (unsigned char value : readFrameRgb()) ASSERT_EQ(value, 0) << done;
    }
    EXPECT_EQ(platformTickCount(), ticks);
    platformUseVirtualClock(0);

    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 10);
    EXPECT_EQ(viewport[3], 200);
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[2], 0.3f);
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_FLOAT_EQ(clear[3], 0.5f);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    EXPECT_EQ(matrix(GL_PROJECTION_MATRIX), projection);
    EXPECT_EQ(matrix(GL_MODELVIEW_MATRIX), modelview);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
