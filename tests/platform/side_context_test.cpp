// The side context: another thread draws with the first context's textures, on a surface of its
// own, and the first context stays current where it was.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/gl.h"
#include "platform/window.h"
#include "support/gl_test_context.h"

namespace {

// Works on whichever context is current on the calling thread, so the right colour coming back
// shows that this context still draws.
std::vector<unsigned char> clearedPixel(float r, float g, float b) {
    glClearColor(r, g, b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    return readFrameRgb(0, 0, 1, 1);
}

TEST(SideContext, AnotherThreadDrawsWithTheFirstContextsTexturesWhileThatOneStaysCurrent) {
    GlTestContext context(64, 48);
    ASSERT_TRUE(context.ok());
    // With no context current the creation below has to fail, so the window's context is released
    // first and made current again before the texture is made.
    platformReleaseCurrent();
    EXPECT_EQ(platformCreateSideContext(), nullptr);  // nothing to share with
    ASSERT_TRUE(platformMakeCurrent(context.window));

    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minification filter wants mipmaps; with level 0 alone the texture would be
    // incomplete and the quad would come out in the current colour, white, instead of red.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    const unsigned char red[3] = {255, 0, 0};
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, red);
    // The upload must be complete before another context binds the texture.
    glFinish();

    PlatformSideContext* side = platformCreateSideContext();
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(clearedPixel(0.0f, 1.0f, 0.0f), (std::vector<unsigned char>{0, 255, 0}));

    // Written by the other thread and read only after join, so they need no lock.
    bool used = false;
    std::vector<unsigned char> drawn;
    std::thread other([&] {
        used = platformUseSideContext(side) == 1;
        if (!used) return;
        glViewport(0, 0, 16, 16);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBegin(GL_QUADS);
        glTexCoord2f(0.5f, 0.5f);
        glVertex2f(-1.0f, -1.0f);
        glVertex2f(1.0f, -1.0f);
        glVertex2f(1.0f, 1.0f);
        glVertex2f(-1.0f, 1.0f);
        glEnd();
        drawn = readFrameRgb(0, 0, 1, 1);
        platformLeaveSideContext();
    });
    other.join();
    // The thread has ended by now, so no one else is using the context.
    platformDeleteSideContext(side);

    EXPECT_TRUE(used);
    EXPECT_EQ(drawn, (std::vector<unsigned char>{255, 0, 0}));
    // The first context's frame was not the side's surface, and it still draws.
    EXPECT_EQ(readFrameRgb(0, 0, 1, 1), (std::vector<unsigned char>{0, 255, 0}));
    EXPECT_EQ(clearedPixel(0.0f, 0.0f, 1.0f), (std::vector<unsigned char>{0, 0, 255}));
    glDeleteTextures(1, &texture);
}

}  // namespace
