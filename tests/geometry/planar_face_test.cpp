/*
 * Checks how a PlanarFace is built up and what it refuses. setVertexCount makes the slots,
 * setVertex and setTexCoord fill them, and validate judges the finished face. Refusals return -1
 * and, apart from a vertex set on an uninitialised face, show a message box, so the tests compare
 * the recorded messages too. takeMessages also empties the record, which lets one test check
 * several refusals in turn.
 */
#include "geometry/planar_face.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/message_box.h"
#include "support/recorded_messages.h"

namespace {

class PlanarFaceTest : public ::testing::Test {
protected:
    // Messages left by an earlier test in the same process would otherwise count against this one.
    void SetUp() override { platformClearRecordedMessages(); }
    // A valid triangle, ready for one rule to be broken.
    void fill() {
        // A failed ASSERT here leaves only fill, not the test that called it.
        ASSERT_EQ(face.setVertexCount(3), 0);
        for (int i = 0; i < 3; i++) ASSERT_EQ(face.setVertex(i, i * i, 0, -1), 0);
        face.red = face.green = face.blue = face.alpha = 255;
        face.normal = Vector3(0, 0, -1);
    }
    PlanarFace face;
};

TEST_F(PlanarFaceTest, StartsEmptyAndUntextured) {
    EXPECT_EQ(face.groupId, -1);
    EXPECT_EQ(face.texture, -1);
    EXPECT_EQ(face.vertexCount, 0);
    EXPECT_FALSE(face.initialised);
    EXPECT_EQ(face.vertices, nullptr);
}

TEST_F(PlanarFaceTest, VertexCountBelowThreeOrAbsurdIsRefused) {
    // The values lie just outside both limits, plus a negative one. A refused count must leave the
    // face uninitialised.
    for (int n : {2, -1, PlanarFace::maxVertexCount + 1}) {
        EXPECT_EQ(face.setVertexCount(n), -1);
        EXPECT_FALSE(face.initialised);
        EXPECT_EQ(takeMessages(" "), std::vector<std::string>{"Error: Número de vértices no válido"});
    }
    EXPECT_EQ(face.setVertexCount(3), 0);
    EXPECT_TRUE(face.initialised);
    EXPECT_EQ(face.setVertexCount(5), 0);  // replaces the three slots
    EXPECT_EQ(face.vertexCount, 5);
    EXPECT_TRUE(takeMessages(" ").empty());
}

TEST_F(PlanarFaceTest, FreeIndexFillsTheFirstEmptySlot) {
    ASSERT_EQ(face.setVertexCount(4), 0);
    for (int i = 0; i < 4; i++) {
        ASSERT_EQ(face.setVertex(i, 0, 0, -1), 0);
        EXPECT_EQ(face.vertices[i]->x, i);
    }
    // With all four slots taken, -1 finds no place and the vertex is refused instead of replacing
    // another.
    EXPECT_EQ(face.setVertex(9, 9, 9, -1), -1);
    EXPECT_EQ(takeMessages(" "), std::vector<std::string>{"Error: Error en la asignación del vértice"});

    PlanarFace other;
    ASSERT_EQ(other.setVertexCount(4), 0);
    other.setVertex(1, 1, 1, 0);
    other.setVertex(2, 2, 2, 7);  // out of range: first empty slot
    // Slot 0 is taken, so index 7 ends up in slot 1. The ASSERT keeps the next line from reading
    // through a null pointer.
    ASSERT_NE(other.vertices[1], nullptr);
    EXPECT_EQ(other.vertices[1]->x, 2);
}

// A slot's vertex and its texture coordinate are kept apart: setting the vertex again must not
// drop the coordinate given before.
TEST_F(PlanarFaceTest, OverwritingAVertexKeepsItsTexCoord) {
    ASSERT_EQ(face.setVertexCount(3), 0);
    face.setVertex(1, 2, 3, 0);
    ASSERT_EQ(face.setTexCoord(0.25, 0.5, 0.75, 0), 0);
    face.setVertex(4, 5, 6, 0);
    EXPECT_EQ(face.vertices[0]->z, 6);
    EXPECT_EQ(face.texCoords[0]->y, 0.5);
}

TEST_F(PlanarFaceTest, RefusalsAndTheirMessages) {
    EXPECT_EQ(face.setVertex(0, 0, 0, 0), -1);  // uninitialised: silent
    EXPECT_TRUE(takeMessages(" ").empty());
    ASSERT_EQ(face.setVertexCount(3), 0);
    // Slot 1 exists but has no vertex yet, while 3 and -1 are out of range. Unlike setVertex,
    // setTexCoord does not take -1 as a request for a free slot.
    EXPECT_EQ(face.setTexCoord(0, 0, 0, 1), -1);
    EXPECT_EQ(face.setTexCoord(0, 0, 0, 3), -1);
    EXPECT_EQ(face.setTexCoord(0, 0, 0, -1), -1);
    EXPECT_EQ(takeMessages(" "), (std::vector<std::string>{"Error: El vértice aún no está creado",
                                                        "Error: Ese número de vértice no existe",
                                                        "Error: Ese número de vértice no existe"}));
}

struct ValidateCase {
    const char* broken;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*breakIt)(PlanarFace&);
    const char* message;  // nullptr: passes
};

// The order matters when several rules are broken: a bad colour is reported before a bad normal,
// and a cleared face is reported as uninitialised although its vertices are gone too.
TEST_F(PlanarFaceTest, ValidateReportsTheFirstBrokenRule) {
    const ValidateCase cases[] = {
        {"nothing", [](PlanarFace&) {}, nullptr},
        {"alpha 256", [](PlanarFace& f) { f.alpha = 256; }, "Error en la definición del color"},
        {"green -1", [](PlanarFace& f) { f.green = -1; }, "Error en la definición del color"},
        {"normal zero", [](PlanarFace& f) { f.normal = Vector3(); }, "Error en la definición de la normal"},
        {"empty slot", [](PlanarFace& f) { f.setVertexCount(4); f.setVertex(0, 0, 0, 0); },
         "Error en la definición de los vértices"},
        {"colour and normal", [](PlanarFace& f) { f.red = 300; f.normal = Vector3(); },
         "Error en la definición del color"},
        {"cleared", [](PlanarFace& f) { f.clear(); }, "La cara no está inicializada"},
    };
    for (const ValidateCase& c : cases) {
        PlanarFace f;
        f.setVertexCount(3);
        for (int i = 0; i < 3; i++) f.setVertex(i, 1, 0, -1);
        // Zero is the lowest colour value allowed, so -1 in the table is the first one below the
        // range, as 256 is the first above it.
        f.red = f.green = f.blue = f.alpha = 0;
        f.normal = Vector3(0, 0, -1);
        c.breakIt(f);
        // Clearing comes after breakIt, so that only what validate itself shows is compared.
        platformClearRecordedMessages();
        EXPECT_EQ(f.validate(), c.message ? -1 : 0) << c.broken;
        std::vector<std::string> expected;
        if (c.message) expected.push_back(std::string("Error: ") + c.message);
        EXPECT_EQ(takeMessages(" "), expected) << c.broken;
    }
}

// A face that is filled again after clear still carries its old texture, colour and normal; the
// group has to be set anew.
TEST_F(PlanarFaceTest, ClearResetsTheGroupButKeepsTextureColourAndNormal) {
    fill();
    face.groupId = 4;
    face.texture = 7;
    EXPECT_EQ(face.clear(), 0);
    EXPECT_FALSE(face.initialised);
    EXPECT_EQ(face.vertexCount, 0);
    EXPECT_EQ(face.groupId, -1);
    EXPECT_EQ(face.texture, 7);
    EXPECT_EQ(face.red, 255);
    EXPECT_EQ(face.normal.z, -1);
}

}  // namespace
