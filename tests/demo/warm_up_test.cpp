// The warm-up draws every state the scenes use while the frames go on: it must leave each
// frame's pixels and the GL state exactly as it found them.
#include "demo/start/first_frames_work.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/gl.h"
#include "support/gl_test_context.h"

namespace {

// The settings are flattened into floats in a fixed order, so two snapshots compare with a single
// == and a mismatch at a given index points back to one query.
std::vector<float> stateSnapshot() {
    std::vector<float> values;
    for (GLenum cap : {GL_TEXTURE_2D, GL_LIGHTING, GL_LIGHT0, GL_LIGHT1, GL_BLEND, GL_DEPTH_TEST,
                       GL_COLOR_MATERIAL, GL_LINE_SMOOTH, GL_SCISSOR_TEST}) {
        values.push_back(glIsEnabled(cap) ? 1.0f : 0.0f);
    }
    // The array is not cleared between queries and four values are stored for each one. A
    // one-value query such as GL_ATTRIB_STACK_DEPTH overwrites only the first slot and leaves the
    // last three of the scissor box before it. Those leftovers match in both snapshots as long as
    // the earlier answers do.
    GLint integers[4] = {};
    for (GLenum query : {GL_BLEND_SRC, GL_BLEND_DST, GL_TEXTURE_BINDING_2D, GL_MATRIX_MODE,
                         GL_DEPTH_FUNC, GL_SCISSOR_BOX, GL_ATTRIB_STACK_DEPTH,
                         GL_MODELVIEW_STACK_DEPTH, GL_PROJECTION_STACK_DEPTH}) {
        glGetIntegerv(query, integers);
        values.insert(values.end(), integers, integers + 4);
    }
    GLfloat floats[16] = {};
    for (GLenum query : {GL_MODELVIEW_MATRIX, GL_PROJECTION_MATRIX, GL_CURRENT_COLOR,
                         GL_CURRENT_NORMAL, GL_CURRENT_TEXTURE_COORDS, GL_LINE_WIDTH}) {
        glGetFloatv(query, floats);
        values.insert(values.end(), floats, floats + 16);
    }
    glGetLightfv(GL_LIGHT1, GL_POSITION, floats);
    values.insert(values.end(), floats, floats + 4);
    return values;
}

TEST(WarmUp, LeavesEveryPixelAndTheStateAsItFoundThem) {
    GlTestContext context(64, 48);
    ASSERT_TRUE(context.ok());
    glClearColor(0.2f, 0.3f, 0.4f, 0.5f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // A frame in the middle of a scene: a lit, blended, depth-tested triangle over the clear.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
    glLineWidth(5.0f);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1.0, 1.0, -1.0, 1.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0.1f, 0.0f, 0.0f);
    glBegin(GL_TRIANGLES);
    glColor4f(1.0f, 0.5f, 0.0f, 0.7f);
    glVertex3f(-0.8f, -0.8f, 0.2f);
    glVertex3f(0.8f, -0.6f, -0.3f);
    glVertex3f(0.0f, 0.9f, 0.0f);
    glEnd();
    glColor4f(0.1f, 0.2f, 0.3f, 0.4f);
    glNormal3f(0.0f, 1.0f, 0.0f);
    glFinish();
    std::vector<unsigned char> pixels = readFrameRgb(0, 0, 64, 48);
    std::vector<float> depth(64 * 48);
    glReadPixels(0, 0, 64, 48, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    std::vector<float> state = stateSnapshot();
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    startWarmUp();
    ASSERT_GT(warmUpStatesLeft(), 0);
    // The frames' warm-up waits for the states drawn ahead on a thread of their own, which takes
    // real time.
    for (int turn = 0; turn < 20000 && warmUpStatesLeft() > 0; ++turn) {
        warmUpAfterFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(warmUpStatesLeft(), 0);
    warmUpAfterFrame();  // with none left, nothing happens
    glFinish();

    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_TRUE(readFrameRgb(0, 0, 64, 48) == pixels);
    std::vector<float> depthAfter(64 * 48);
    glReadPixels(0, 0, 64, 48, GL_DEPTH_COMPONENT, GL_FLOAT, depthAfter.data());
    EXPECT_TRUE(depthAfter == depth);
    EXPECT_EQ(stateSnapshot(), state);
}

}  // namespace
