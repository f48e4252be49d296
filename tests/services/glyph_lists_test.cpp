// The font's lists built in two goes: the scenes' texts at start-up, any other code the first
// time it is printed. Either way every code must end up as a single full build makes it: the
// same list name, the same metrics, the same picture.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "services/text.h"
#include "platform/gl.h"
#include "platform/outline_font.h"
#include "scenes/scene_texts.h"
#include "support/gl_test_context.h"

namespace {

class GlyphListsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { context = new GlTestContext; }
    static void TearDownTestSuite() {
        delete context;
        context = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(context->ok()); }

    // One code's list, called with the given base, drawn two units high in the middle.
    static std::vector<unsigned char> pictureOf(unsigned int base, unsigned char code) {
        glViewport(0, 0, 800, 600);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-2.0, 2.0, -1.5, 1.5, -1.0, 1.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(-1.0f, -1.0f, 0.0f);
        glScalef(2.0f, 2.0f, 2.0f);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor3f(1, 1, 1);
        glCallList(base + code);
        return readFrameRgb();
    }
    static bool anyLit(const std::vector<unsigned char>& pixels) {
        for (unsigned char p : pixels) {
            if (p != 0) return true;
        }
        return false;
    }
    static GlTestContext* context;
};

GlTestContext* GlyphListsTest::context = nullptr;

// A code from the texts, codes none of them uses (capital Z, a percent sign, e acute in
// Windows-1252, a code without a character, which shows the default glyph) and the empty 255.
TEST_F(GlyphListsTest, EveryCodeEndsUpAsAFullBuildMakesIt) {
    buildOutlineFont(sceneTexts());
    const unsigned int fullBase = glGenLists(256);
    GLYPHMETRICSFLOAT fullMetrics[256] = {};
    ASSERT_EQ(platformBuildOutlineFont("Arial", 100, 0, 255, fullBase, 0.0f, 0.1f, fullMetrics), 1);
    EXPECT_EQ(std::memcmp(outlineFont.glyphMetrics, fullMetrics, sizeof fullMetrics), 0);

    std::string used;
    for (const std::string& text : sceneTexts()) used += text;
    const struct {
        const char* what;
        unsigned char code;
        bool drawn;
    } cases[] = {
        {"V of the presents line", 'V', true}, {"Z", 'Z', true},       {"percent", '%', true},
        {"e acute", 0xE9, true},               {"no character", 0x81, true}, {"255", 0xFF, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool inTheTexts = used.find(static_cast<char>(c.code)) != std::string::npos;
        ASSERT_EQ(inTheTexts, c.code == 'V');
        // Before it is printed, only a code of the texts has a list that draws.
        EXPECT_EQ(anyLit(pictureOf(outlineFont.fontListBase, c.code)), c.drawn && inTheTexts);
        char text[2] = {static_cast<char>(c.code), '\0'};
        printCentredBaseline(0.0f, 0.0f, "%s", text);
        std::vector<unsigned char> full = pictureOf(fullBase, c.code);
        EXPECT_TRUE(pictureOf(outlineFont.fontListBase, c.code) == full);
        EXPECT_EQ(anyLit(full), c.drawn);
    }
    // Code 0 cannot be printed; its list, the default glyph, is there from the start.
    EXPECT_TRUE(pictureOf(outlineFont.fontListBase, 0) == pictureOf(fullBase, 0));
    glDeleteLists(fullBase, 256);
}

// A new start-up (a new window after F1) reserves new lists: a code built late in the old ones
// must be built again in the new ones when it is next printed.
TEST_F(GlyphListsTest, ANewStartUpBuildsLateCodesAgain) {
    buildOutlineFont(sceneTexts());
    printCentredBaseline(0.0f, 0.0f, "Z");
    unsigned int oldBase = outlineFont.fontListBase;
    buildOutlineFont(sceneTexts());
    ASSERT_NE(outlineFont.fontListBase, oldBase);
    EXPECT_FALSE(anyLit(pictureOf(outlineFont.fontListBase, 'Z')));
    printCentredBaseline(0.0f, 0.0f, "Z");
    EXPECT_TRUE(anyLit(pictureOf(outlineFont.fontListBase, 'Z')));
    glDeleteLists(oldBase, 256);
}

}  // namespace
