// A run of faces hands GL what the faces drawn one by one hand it: every corner with its colour
// and texture coordinates, and the same current values afterwards (an untextured face takes the
// texture coordinate the face before it left).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/face_batch.h"
#include "geometry/gl_feedback.h"
#include "support/gl_test_context.h"

namespace {

struct FaceShape {
    int corners;     // slots, placed round a circle about the centre
    int emptySlot;   // -1: all filled
    int texture;     // -1: untextured
    double centreX;  // faces side by side, so every corner sits apart
    int red;
};

struct BatchCase {
    const char* name;
    std::vector<FaceShape> faces;
};

std::unique_ptr<PlanarFace> makeFace(const FaceShape& shape) {
    auto face = std::make_unique<PlanarFace>();
    face->setVertexCount(shape.corners);
    for (int i = 0; i < shape.corners; i++) {
        if (i == shape.emptySlot) continue;
        const double a = 6.283185307179586 * i / shape.corners;
        // Radius 0.2 about centres 0.5 apart keeps the two faces of a run from touching: the first
        // lies within -0.7 to -0.3, the second within -0.2 to 0.2. Corners can then be matched by
        // position alone.
        face->setVertex(shape.centreX + 0.2 * std::cos(a), 0.2 * std::sin(a), 0.0, i);
        face->setTexCoord(0.1 * i, 1.0 - 0.1 * i, 0.0, i);
    }
    face->texture = shape.texture;
    face->red = shape.red;
    face->green = 40;
    face->blue = 200;
    face->alpha = 128;
    // The normal's y follows the centre, so two faces in a run carry different normals and the
    // current normal tells which was sent last.
    face->normal = Vector3(0.0, shape.centreX, 1.0);
    return face;
}

struct Sent {
    std::vector<FedVertex> vertices;
    // Four floats because GL writes four for this query; the test compares s and t.
    GLfloat texCoord[4];
    GLfloat normal[3];
};

Sent send(const std::vector<std::unique_ptr<PlanarFace>>& faces, bool batched) {
    faceBatching = batched;
    Sent sent;
    sent.vertices = feedbackOf([&] {
        // Both brackets stay inside the recorded call, so vertices handed over as late as endFaces
        // still land in the feedback buffer.
        beginFaces();
        for (const auto& face : faces) sendFace(*face);
        endFaces();
    });
    // The switch is global: left off, it would carry over into whatever runs next in the program.
    faceBatching = true;
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, sent.texCoord);
    glGetFloatv(GL_CURRENT_NORMAL, sent.normal);
    return sent;
}

TEST(FaceBatch, SendsWhatTheFacesSendOneByOne) {
    const BatchCase cases[] = {
        {"textured quad, then an untextured triangle",
         {{4, -1, 3, -0.5, 255}, {3, -1, -1, 0.0, 10}}},
        {"an empty slot is passed over", {{5, 2, 3, -0.5, 90}}},
        {"untextured pentagon, then a textured hexagon",
         {{5, -1, -1, -0.5, 0}, {6, -1, 1, 0.0, 77}}},
    };
    GlTestContext context;
    ASSERT_TRUE(context.ok());
    for (const BatchCase& c : cases) {
        std::vector<std::unique_ptr<PlanarFace>> faces;
        for (const FaceShape& shape : c.faces) faces.push_back(makeFace(shape));
        const Sent alone = send(faces, false);
        const Sent batched = send(faces, true);
        // Two empty recordings would pass both loops below without comparing anything.
        ASSERT_FALSE(batched.vertices.empty()) << c.name;
        for (const FedVertex& v : batched.vertices) {
            // Undoes fedAt's mapping to window positions: window x 200 gives 200 / 400 - 1 = -0.5,
            // which fedAt turns back into 200.
            const FedVertex* w = fedAt(alone.vertices, v.x / 400.0 - 1.0, v.y / 300.0 - 1.0);
            ASSERT_NE(w, nullptr) << c.name;
            EXPECT_EQ(v.r, w->r) << c.name;
            EXPECT_EQ(v.g, w->g) << c.name;
            EXPECT_EQ(v.a, w->a) << c.name;
            EXPECT_EQ(v.s, w->s) << c.name;
            EXPECT_EQ(v.t, w->t) << c.name;
        }
        // The other direction catches a corner that the batch lost. Vertex counts are not
        // compared, since GL may split the polygons differently.
        for (const FedVertex& w : alone.vertices) {
            const FedVertex* v = fedAt(batched.vertices, w.x / 400.0 - 1.0, w.y / 300.0 - 1.0);
            EXPECT_NE(v, nullptr) << c.name;
        }
        for (int k = 0; k < 2; k++) EXPECT_EQ(batched.texCoord[k], alone.texCoord[k]) << c.name;
        for (int k = 0; k < 3; k++) EXPECT_EQ(batched.normal[k], alone.normal[k]) << c.name;
    }
}

}  // namespace
