// Holding drawing back: no vertex reaches GL, every other call still changes its state.
#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include "platform/gl.h"
#include "support/gl_test_context.h"

namespace {

// Vertices GL received from draw, counted through the feedback mode.
int fedValues(const std::function<void()>& draw) {
    std::vector<GLfloat> buffer(1 << 17);  // room for a whole sphere
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    return glRenderMode(GL_RENDER);
}

TEST(GlDrawing, HeldBackSendsNoVertexButKeepsTheCurrentValues) {
    GlTestContext context;
    ASSERT_TRUE(context.ok());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const GLfloat f[3] = {0.5f, 0.5f, 0.0f};
    const GLdouble d[3] = {-0.5, 0.5, 0.0};
    const std::function<void()> corners[] = {
        [] { glVertex2f(-0.5f, -0.5f); }, [] { glVertex2d(0.5, -0.5); },
        [&] { glVertex3fv(f); },          [&] { glVertex3dv(d); },
        [] { glVertex3f(0.0f, 0.0f, 0.0f); }, [] { glVertex3d(0.0, -0.25, 0.0); },
    };
    // One triangle per corner with the next two, each ending with a colour, normal and texture
    // coordinates of its own.
    auto triangles = [&] {
        for (int i = 0; i < 6; ++i) {
            glBegin(GL_TRIANGLES);
            for (int k = 0; k < 3; ++k) corners[(i + k) % 6]();
            glColor4f(0.1f * i, 0.25f, 0.5f, 1.0f);
            glNormal3f(0.0f, static_cast<GLfloat>(i), 1.0f);
            glTexCoord2f(0.75f, 0.1f * i);
            glEnd();
        }
    };
    struct Current {
        GLfloat colour[4], normal[3], texCoord[4];
    };
    auto current = [] {
        Current c{};
        glGetFloatv(GL_CURRENT_COLOR, c.colour);
        glGetFloatv(GL_CURRENT_NORMAL, c.normal);
        glGetFloatv(GL_CURRENT_TEXTURE_COORDS, c.texCoord);
        return c;
    };

    EXPECT_GT(fedValues(triangles), 0);
    Current drawn = current();
    glColor4f(1, 1, 1, 1);
    glNormal3f(0, 0, 1);
    glTexCoord2f(0, 0);

    platformHoldBackDrawing(true);
    EXPECT_EQ(fedValues(triangles), 0);
    platformHoldBackDrawing(false);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    Current held = current();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(held.colour[i], drawn.colour[i]) << i;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(held.normal[i], drawn.normal[i]) << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(held.texCoord[i], drawn.texCoord[i]) << i;

    EXPECT_GT(fedValues(triangles), 0);  // and drawing again once released
}

// GLU's sphere and cylinder, held back: after the one unseen call that learns a shape, no vertex
// reaches GL, and each call leaves the normal and texture coordinate its drawn twin leaves, for
// every setting the shapes are drawn with (small enough to stay inside the identity view).
TEST(GlDrawing, HeldBackQuadricsSendNoVertexButLeaveTheirLastValues) {
    GlTestContext context;
    ASSERT_TRUE(context.ok());
    GLUquadric* quadric = gluNewQuadric();
    ASSERT_NE(quadric, nullptr);
    struct Setting {
        GLenum orientation;
        GLboolean texture;
    };
    const Setting settings[] = {{GLU_OUTSIDE, GL_FALSE}, {GLU_INSIDE, GL_TRUE}, {GLU_OUTSIDE, GL_TRUE}};
    const std::function<void()> shapes[] = {
        [&] { gluSphere(quadric, 0.5, 20, 20); },
        [&] { gluCylinder(quadric, 0.4, 0.4, 0.5, 40, 1); },
        [&] { gluCylinder(quadric, 0.5, 0.25, 0.75, 7, 3); },
    };
    auto lastValues = [] {
        std::vector<GLfloat> values(7);
        glGetFloatv(GL_CURRENT_NORMAL, values.data());
        glGetFloatv(GL_CURRENT_TEXTURE_COORDS, values.data() + 3);
        return values;
    };
    for (const Setting& setting : settings) {
        gluQuadricNormals(quadric, GLU_SMOOTH);
        gluQuadricOrientation(quadric, setting.orientation);
        gluQuadricTexture(quadric, setting.texture);
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            glNormal3f(0, 0, 1);
            glTexCoord2f(0.125f, 0.25f);
            EXPECT_GT(fedValues(shapes[i]), 0);
            std::vector<GLfloat> drawn = lastValues();

            platformHoldBackDrawing(true);
            for (int call = 0; call < 2; ++call) {
                glNormal3f(0, 0, 1);
                glTexCoord2f(0.125f, 0.25f);
                int fed = fedValues(shapes[i]);
                if (call == 1) {
                    EXPECT_EQ(fed, 0);
                }
                EXPECT_EQ(lastValues(), drawn);
            }
            platformHoldBackDrawing(false);
        }
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    gluDeleteQuadric(quadric);
}

// A thread drawing beside the frames in a context of its own (the warm-up ahead) may be between
// a glBegin and its glEnd when the frames hold their drawing back: it must not lose its glEnd.
TEST(GlDrawing, HoldingBackIsTheCallingThreadsOwn) {
    platformHoldBackDrawing(true);
    bool heldBackBeside = true;
    std::thread beside([&] { heldBackBeside = platformDrawingHeldBack(); });
    beside.join();
    EXPECT_FALSE(heldBackBeside);
    EXPECT_TRUE(platformDrawingHeldBack());
    platformHoldBackDrawing(false);
}

}  // namespace
