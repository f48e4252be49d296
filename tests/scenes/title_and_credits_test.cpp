// The title card and the credits, drawn for real and read back.
#include <gtest/gtest.h>

#include <vector>

#include "scenes/title_and_credits.h"
#include "scenes/scene_texts.h"
#include "services/text.h"
#include "demo/core/timeline.h"
#include "platform/gl.h"
#include "scenes/scenes.h"
#include "support/gl_test_context.h"

namespace {

struct Coverage {
    int red = 0, white = 0, blue = 0;
    int left = 800, right = -1, bottom = 600, top = -1;  // of every lit pixel
};

Coverage readCoverage() {
    std::vector<unsigned char> pixels = readFrameRgb();
    Coverage c;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            const unsigned char* p = &pixels[(y * 800 + x) * 3];
            bool r = p[0] > 128, g = p[1] > 128, b = p[2] > 128;
            if (!r && !g && !b) continue;
            c.red += r && !g && !b;
            c.white += r && g && b;
            c.blue += !r && !g && b;
            c.left = std::min(c.left, x), c.right = std::max(c.right, x);
            c.bottom = std::min(c.bottom, y), c.top = std::max(c.top, y);
        }
    }
    return c;
}

class TitleAndCreditsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        context = new GlTestContext;
        if (!context->ok()) return;
        buildOutlineFont(sceneTexts());
        glViewport(0, 0, 800, 600);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    }
    static void TearDownTestSuite() {
        delete context;
        context = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(context->ok()); }
    static GlTestContext* context;
};

GlTestContext* TitleAndCreditsTest::context = nullptr;

// The duel before the credits leaves its light and a texture on: the texts keep their colours and
// the state is handed on as it came.
void leaveLitTexturedState() {
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT1);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_TEXTURE_2D);
}

void expectLitTexturedState() {
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
}

TEST_F(TitleAndCreditsTest, TitleCardIsRedAndCentred) {
    glEnable(GL_BLEND);
    leaveLitTexturedState();
    drawTitleCard();
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    expectLitTexturedState();
    Coverage c = readCoverage();
    EXPECT_GT(c.red, 2000);
    EXPECT_EQ(c.white + c.blue, 0);
    EXPECT_NEAR((c.left + c.right) / 2.0, 400.0, 6.0);
    EXPECT_NEAR((c.bottom + c.top) / 2.0, 300.0, 40.0);
    // About 4.7 units of text in a view 9.3 wide.
    EXPECT_GT(c.right - c.left, 300);
}

TEST_F(TitleAndCreditsTest, CreditsRiseWhiteThenTheBlueName) {
    const struct {
        float scroll;
        bool white;
        bool blue;
    } moments[] = {
        {-3.85f, false, false},  // every line starts below the bottom edge
        {0.0f, true, false},     // the white lines have risen; the name is still below
        {6.0f, true, true},
        {9.0f, false, true},     // only the name is left
    };
    for (const auto& m : moments) {
        credits.creditsScroll = m.scroll;
        leaveLitTexturedState();
        drawCredits(0.0f);
        expectLitTexturedState();
        Coverage c = readCoverage();
        EXPECT_EQ(c.white > 500, m.white) << m.scroll;
        EXPECT_EQ(c.blue > 500, m.blue) << m.scroll;
        EXPECT_EQ(c.red, 0);
        if (c.right >= 0) {
            EXPECT_NEAR((c.left + c.right) / 2.0, 400.0, 30.0);
        }
    }
    credits.creditsScroll = 1.0f;
    drawCredits(0.5f);
    EXPECT_FLOAT_EQ(credits.creditsScroll, 1.0f + 0.5f * 0.7f);
}

}  // namespace
