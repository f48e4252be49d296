// The two text printers: width, centring, and what they leave in the model-view matrix.
#include <gtest/gtest.h>

#include <vector>

#include "scenes/scene_texts.h"
#include "services/text.h"
#include "platform/gl.h"
#include "support/gl_test_context.h"

namespace {

class TextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        context = new GlTestContext;
        if (context->ok()) buildOutlineFont(sceneTexts());
    }
    static void TearDownTestSuite() {
        delete context;
        context = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(context->ok());
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    static float translationX() {
        GLfloat m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        return m[12];
    }
    static float translationY() {
        GLfloat m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        return m[13];
    }
    // The columns and rows covered by lit pixels, or false when nothing was drawn.
    static bool litBox(int* left, int* right, int* bottom, int* top) {
        std::vector<unsigned char> pixels = readFrameRgb();
        *left = 800, *right = -1, *bottom = 600, *top = -1;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                if (pixels[(y * 800 + x) * 3] < 128) continue;
                *left = std::min(*left, x), *right = std::max(*right, x);
                *bottom = std::min(*bottom, y), *top = std::max(*top, y);
            }
        }
        return *right >= 0;
    }
    static void orthoOneUnitPer100Pixels() {
        glViewport(0, 0, 800, 600);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-4.0, 4.0, -3.0, 3.0, -1.0, 1.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor3f(1, 0, 0);
    }
    static GlTestContext* context;
};

GlTestContext* TextTest::context = nullptr;

TEST_F(TextTest, WidthIsTheSumOfTheCellIncrements) {
    float a = outlineFont.glyphMetrics[static_cast<unsigned char>('A')].gmfCellIncX;
    float b = outlineFont.glyphMetrics[static_cast<unsigned char>('B')].gmfCellIncX;
    EXPECT_GT(a, 0.3f);
    EXPECT_FLOAT_EQ(textWidth("AB"), a + b);
    EXPECT_FLOAT_EQ(textWidth(""), 0.0f);
    // Code 255 is never built: no width, no picture.
    EXPECT_FLOAT_EQ(textWidth("\xff"), 0.0f);
    EXPECT_FLOAT_EQ(textWidth("A\xff"), a);
}

TEST_F(TextTest, PrintCentredLeavesTheMatrixAdvancedByTheWidth) {
    float width = textWidth("AB");
    printCentred(0.0f, 0.0f, "AB");
    EXPECT_NEAR(translationX(), width, 1e-5);
    EXPECT_NEAR(translationY(), 0.0f, 1e-5);
    // A second copy without reloading the matrix lands one width further right.
    printCentred(0.0f, 0.0f, "AB");
    EXPECT_NEAR(translationX(), 2.0f * width, 1e-5);

    glLoadIdentity();
    printCentred(3.0f, -2.0f, "%s", "");
    EXPECT_NEAR(translationX(), 0.0f, 1e-5);
    EXPECT_NEAR(translationY(), 0.0f, 1e-5);
}

TEST_F(TextTest, PrintCentredBaselineRestoresMatrixStackAndListBase) {
    GLint depthBefore = 0;
    GLint baseBefore = 0;
    glListBase(7);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
    glGetIntegerv(GL_LIST_BASE, &baseBefore);
    glTranslatef(0.5f, 0.25f, 0.0f);
    printCentredBaseline(1.0f, 2.0f, "CODE");
    GLint depthAfter = 0;
    GLint baseAfter = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
    glGetIntegerv(GL_LIST_BASE, &baseAfter);
    EXPECT_EQ(depthAfter, depthBefore);
    EXPECT_EQ(baseAfter, baseBefore);
    EXPECT_NEAR(translationX(), 0.5f, 1e-6);
    EXPECT_NEAR(translationY(), 0.25f, 1e-6);
    glListBase(0);
}

TEST_F(TextTest, PercentSignsAreFormatted) {
    glLoadIdentity();
    printCentred(0.0f, 0.0f, "100%%");
    EXPECT_NEAR(translationX(), textWidth("100%"), 1e-5);
    glLoadIdentity();
    printCentred(0.0f, 0.0f, "%d", 42);
    EXPECT_NEAR(translationX(), textWidth("42"), 1e-5);
}

TEST_F(TextTest, TextIsDrawnCentredOnItsPoint) {
    orthoOneUnitPer100Pixels();
    printCentred(1.0f, 0.0f, "HIH");
    int left, right, bottom, top;
    ASSERT_TRUE(litBox(&left, &right, &bottom, &top));
    // Centred on x = 1 unit, that is column 500; glyph side bearings allow a few pixels.
    EXPECT_NEAR((left + right) / 2.0, 500.0, 4.0);
    EXPECT_GT(top - bottom, 40);  // capital letters are about 0.7 em high
}

// Held glyphs, and codes no text named, are compiled when first printed, which may be in a
// hidden frame: the list still draws when printed again in a frame that is seen.
TEST_F(TextTest, AGlyphFirstPrintedWhileDrawingIsHeldBackStillDraws) {
    holdOutlineGlyphs({"~"});  // in no scene's text: built on its first print
    // As a hidden frame draws: vertices held back, the rest to the selection mode.
    orthoOneUnitPer100Pixels();
    GLuint hits[64];
    glSelectBuffer(64, hits);
    glRenderMode(GL_SELECT);
    platformHoldBackDrawing(true);
    printCentred(0.0f, 0.0f, "~");
    platformHoldBackDrawing(false);
    glRenderMode(GL_RENDER);
    int left, right, bottom, top;
    EXPECT_FALSE(litBox(&left, &right, &bottom, &top));
    orthoOneUnitPer100Pixels();
    printCentred(0.0f, 0.0f, "~");
    EXPECT_TRUE(litBox(&left, &right, &bottom, &top));
}

TEST_F(TextTest, BaselinePrinterSitsTheTextOnItsBaseline) {
    orthoOneUnitPer100Pixels();
    printCentredBaseline(0.0f, -1.0f, "HIH");
    int left, right, bottom, top;
    ASSERT_TRUE(litBox(&left, &right, &bottom, &top));
    EXPECT_NEAR((left + right) / 2.0, 400.0, 4.0);
    EXPECT_NEAR(bottom, 200, 2);  // y = -1 unit is row 200
    EXPECT_NEAR(top - bottom, 72, 6);  // the cap height of the font, in hundredths of an em
}

}  // namespace
