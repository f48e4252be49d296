#include "platform/outline_font.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/gl.h"
#include "support/gl_test_context.h"

namespace {

const float sentinel = -123.0f;

class OutlineFont : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        context = new GlTestContext(800, 600);
        if (!context->ok()) return;
        for (GLYPHMETRICSFLOAT& m : metrics) m = {sentinel, sentinel, {sentinel, sentinel}, sentinel, sentinel};
        base = glGenLists(256);
        built = platformBuildOutlineFont("Arial", 100, 0, 255, base, 0.0f, 0.1f, metrics);
        buildError = glGetError();
    }
    static void TearDownTestSuite() {
        delete context;
        context = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(context->ok());
        ASSERT_EQ(built, 1);
        glViewport(0, 0, 800, 600);
        glDisable(GL_LIGHTING);
        glDisable(GL_CULL_FACE);
        glDisable(GL_DEPTH_TEST);
        glClearColor(0, 0, 0, 1);
        glColor3f(1, 1, 1);
    }

    // Looks at the box [x0, x1] x [y0, y1] of the model's xy plane, from +z.
    static void look(float x0, float x1, float y0, float y1) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(x0, x1, y0, y1, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        view[0] = x0;
        view[1] = x1;
        view[2] = y0;
        view[3] = y1;
    }

    // Red channel of the pixel showing the point (x, y) of the view.
    static int redAt(float x, float y) {
        int px = static_cast<int>((x - view[0]) / (view[1] - view[0]) * 800);
        int py = static_cast<int>((y - view[2]) / (view[3] - view[2]) * 600);
        unsigned char rgba[4] = {};
        glReadPixels(px, py, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return rgba[0];
    }

    // A light shining along -z onto whatever faces the viewer, so a face is bright only when its
    // normal points at the viewer; back faces culled, so it is drawn only when wound that way too.
    static void lightFromViewer() {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        const GLfloat direction[4] = {0, 0, 1, 0};
        const GLfloat white[4] = {1, 1, 1, 1};
        const GLfloat black[4] = {0, 0, 0, 1};
        glLightfv(GL_LIGHT0, GL_POSITION, direction);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
        glLightfv(GL_LIGHT0, GL_AMBIENT, black);
        glLightfv(GL_LIGHT0, GL_SPECULAR, black);
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, black);
        glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, black);
        glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, black);
        glDisable(GL_COLOR_MATERIAL);
        glEnable(GL_LIGHT0);
        glEnable(GL_LIGHTING);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glEnable(GL_DEPTH_TEST);
    }

    static const GLYPHMETRICSFLOAT& m(int code) { return metrics[code]; }

    static GlTestContext* context;
    static GLYPHMETRICSFLOAT metrics[256];
    static GLuint base;
    static int built;
    static GLenum buildError;
    static float view[4];
};

GlTestContext* OutlineFont::context = nullptr;
GLYPHMETRICSFLOAT OutlineFont::metrics[256];
GLuint OutlineFont::base = 0;
int OutlineFont::built = 0;
GLenum OutlineFont::buildError = GL_NO_ERROR;
float OutlineFont::view[4];

TEST_F(OutlineFont, BuildsWithoutGlErrors) { EXPECT_EQ(buildError, static_cast<GLenum>(GL_NO_ERROR)); }

struct AdvanceCase {
    int code;
    float advance;  // Arial's, in em
};

TEST_F(OutlineFont, CellIncrementsAreArials) {
    const AdvanceCase cases[] = {
        {'A', 0.667f}, {' ', 0.278f}, {'i', 0.222f}, {'W', 0.944f}, {'0', 0.556f},
        {0x80, 0.556f} /* euro */, {0xE9, 0.556f} /* e acute */, {0x97, 1.0f} /* em dash */,
    };
    for (const AdvanceCase& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_NEAR(m(c.code).gmfCellIncX, c.advance, 0.002f);
    }
    for (int code = 0; code < 255; ++code) EXPECT_EQ(m(code).gmfCellIncY, 0.0f) << code;
}

TEST_F(OutlineFont, BlackBoxOfAnA) {
    const GLYPHMETRICSFLOAT& a = m('A');
    EXPECT_NEAR(a.gmfBlackBoxY, 0.688f, 0.01f);  // cap height
    EXPECT_NEAR(a.gmfptGlyphOrigin.y, 0.688f, 0.01f);  // top of the box, baseline at 0
    EXPECT_GT(a.gmfBlackBoxX, 0.6f);
    EXPECT_LT(a.gmfBlackBoxX, a.gmfCellIncX);
    EXPECT_NEAR(a.gmfptGlyphOrigin.x, 0.0f, 0.01f);
    // A descender reaches below the baseline.
    EXPECT_LT(m('p').gmfptGlyphOrigin.y - m('p').gmfBlackBoxY, -0.15f);
}

TEST_F(OutlineFont, SpaceHasWidthButNoBlackBox) {
    EXPECT_GT(m(' ').gmfCellIncX, 0.2f);
    EXPECT_EQ(m(' ').gmfBlackBoxX, 0.0f);
    EXPECT_EQ(m(' ').gmfBlackBoxY, 0.0f);
}

TEST_F(OutlineFont, CodesWithoutACharacterUseTheDefaultGlyph) {
    const GLYPHMETRICSFLOAT& notdef = m(0);
    EXPECT_GT(notdef.gmfBlackBoxY, 0.5f);  // the default glyph is a box
    for (int code : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(m(code).gmfCellIncX, notdef.gmfCellIncX);
        EXPECT_EQ(m(code).gmfBlackBoxY, notdef.gmfBlackBoxY);
    }
    EXPECT_NE(m(0x80).gmfBlackBoxY, notdef.gmfBlackBoxY);  // the euro sign has its own
}

TEST_F(OutlineFont, CodeTwoHundredFiftyFiveIsNotBuilt) {
    EXPECT_EQ(m(255).gmfCellIncX, sentinel);
    look(-1, 1, -1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glCallList(base + 255);
    GLfloat matrix[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
    EXPECT_EQ(matrix[12], 0.0f);
}

TEST_F(OutlineFont, ListEndsWithTheCellIncrement) {
    for (int code : {int('A'), int(' '), int('W'), 0}) {
        SCOPED_TRACE(code);
        look(-1, 1, -1, 1);
        glTranslatef(0.25f, 0.5f, 0.0f);
        glCallList(base + code);
        GLfloat matrix[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
        EXPECT_FLOAT_EQ(matrix[12], 0.25f + m(code).gmfCellIncX);
        EXPECT_FLOAT_EQ(matrix[13], 0.5f);
        EXPECT_FLOAT_EQ(matrix[14], 0.0f);
    }
}

TEST_F(OutlineFont, DrawsTheGlyphAndLeavesItsHolesOpen) {
    const GLYPHMETRICSFLOAT& o = m('O');
    const float left = o.gmfptGlyphOrigin.x;
    const float top = o.gmfptGlyphOrigin.y;
    const float midY = top - 0.5f * o.gmfBlackBoxY;
    look(left - 0.1f, left + o.gmfBlackBoxX + 0.1f, top - o.gmfBlackBoxY - 0.1f, top + 0.1f);
    glClear(GL_COLOR_BUFFER_BIT);
    glCallList(base + 'O');
    EXPECT_GT(redAt(left + 0.02f, midY), 200);                       // the ring
    EXPECT_GT(redAt(left + o.gmfBlackBoxX - 0.02f, midY), 200);
    EXPECT_LT(redAt(left + 0.5f * o.gmfBlackBoxX, midY), 50);        // the hole
    EXPECT_LT(redAt(left - 0.05f, midY), 50);                        // outside
    EXPECT_LT(redAt(left + 0.02f, top - 0.02f), 50);                 // outside the round corner
}

TEST_F(OutlineFont, CapsFaceFrontAndBack) {
    const GLYPHMETRICSFLOAT& i = m('I');
    const float midX = i.gmfptGlyphOrigin.x + 0.5f * i.gmfBlackBoxX;
    const float midY = 0.5f * i.gmfptGlyphOrigin.y;
    for (float turn : {0.0f, 180.0f}) {
        SCOPED_TRACE(turn);
        lightFromViewer();
        look(midX - 0.5f, midX + 0.5f, midY - 0.5f, midY + 0.5f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // Turned about the glyph's vertical axis, the back cap faces the viewer.
        glTranslatef(midX, 0, -0.05f);
        glRotatef(turn, 0, 1, 0);
        glTranslatef(-midX, 0, 0.05f);
        glCallList(base + 'I');
        EXPECT_GT(redAt(midX, midY), 240);
    }
}

// Every triangle of both caps must be lit and wound towards its own side: seen from the back, a
// glyph covers as many pixels as seen from the front.
TEST_F(OutlineFont, BothCapsCoverTheWholeGlyph) {
    for (int code : {int('O'), int('8'), int('&'), int('e'), int('@'), 0xC6}) {
        SCOPED_TRACE(code);
        const GLYPHMETRICSFLOAT& g = m(code);
        const float midX = g.gmfptGlyphOrigin.x + 0.5f * g.gmfBlackBoxX;
        const float midY = g.gmfptGlyphOrigin.y - 0.5f * g.gmfBlackBoxY;
        int lit[2] = {0, 0};
        for (int side = 0; side < 2; ++side) {
            lightFromViewer();
            look(midX - 0.6f, midX + 0.6f, midY - 0.45f, midY + 0.45f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glTranslatef(midX, 0, -0.05f);
            glRotatef(side * 180.0f, 0, 1, 0);
            glTranslatef(-midX, 0, 0.05f);
            glCallList(base + code);
            std::vector<unsigned char> rgba(800 * 600 * 4);
            glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
            for (size_t i = 0; i < rgba.size(); i += 4) lit[side] += rgba[i] > 240;
        }
        EXPECT_GT(lit[0], 20000);
        EXPECT_NEAR(lit[1], lit[0], lit[0] / 50);
    }
}

TEST_F(OutlineFont, SidesFaceOutwards) {
    const GLYPHMETRICSFLOAT& i = m('I');
    const float midY = 0.5f * i.gmfptGlyphOrigin.y;
    struct Side {
        float turn;   // about y, bringing the side to face +z
        float edgeX;  // the side's x in the glyph
    } sides[] = {{90.0f, i.gmfptGlyphOrigin.x}, {-90.0f, i.gmfptGlyphOrigin.x + i.gmfBlackBoxX}};
    for (const Side& s : sides) {
        SCOPED_TRACE(s.turn);
        lightFromViewer();
        look(-0.5f, 0.5f, midY - 0.5f, midY + 0.5f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The side of the letter, 0.1 deep, seen face on and centred on x = 0.
        glRotatef(s.turn, 0, 1, 0);
        glTranslatef(-s.edgeX, 0, 0.05f);
        glCallList(base + 'I');
        EXPECT_GT(redAt(0.0f, midY), 240);
        EXPECT_LT(redAt(0.2f, midY), 10);
    }
}

}  // namespace
