/*
 * Exercises link building and single-face upkeep on bodies made in memory, with no mesh file read.
 * A helper fills a body in three steps: it sizes the arrays, sets the positions, then gives every
 * face its corners and syncs them. Failures are read back as a return of -1 together with the text
 * of the recorded message boxes. That record, the clock and the random generator are shared by the
 * whole program, so tests clear or reset the ones they use.
 */
#include "ebody/ebody.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "support/recorded_messages.h"
#include "platform/random.h"

namespace {

// A body built in memory as the loader builds it, from positions and corner triples.
void build(EBody& body, const std::vector<Vector3>& positions, const std::vector<std::array<int, 3>>& faces) {
    // Sizes both arrays first, because the loops below write straight into bodyVertices and
    // bodyFaces.
    ASSERT_EQ(body.allocate(static_cast<int32_t>(positions.size()), static_cast<int32_t>(faces.size())), 0);
    for (std::size_t i = 0; i < positions.size(); i++) body.bodyVertices[i].position = positions[i];
    for (std::size_t j = 0; j < faces.size(); j++) {
        EBodyFace* face = body.bodyFaces[j];
        ASSERT_EQ(face->setElasticCount(3), 0);
        for (int k = 0; k < 3; k++) face->assignVertex(&body.bodyVertices[faces[j][k]], k);
        face->syncCorners();
    }
}

TEST(EBodyLinks, EmptyBodyGetsNoLinks) {
    platformClearRecordedMessages();
    EBody body;
    EXPECT_EQ(body.buildLinks(0.001, 0.1, 5, 0.1), -1);
    build(body, {Vector3(1, 0, 0)}, {});
    EXPECT_EQ(body.buildLinks(0.001, 0.1, 5, 0.1), -1);
    EXPECT_EQ(body.linkCount, 0);
    EXPECT_EQ(takeMessages(), std::vector<std::string>(2, "Error, eres un lechón: No se han definido los vértices o las caras"));
}

TEST(EBodyLinks, StopsPastTwentyEdgesPerVertexWithinItsArrays) {
    // 50 vertices, a triangle (0, i, j) for every pair: 1225 distinct edges against a limit of
    // 1000. The face met at 999 edges adds up to three more: the scratch arrays must hold them.
    std::vector<Vector3> positions;
    // The points lie on a parabola, so no three are in line and each triangle has an area.
    for (int i = 0; i < 50; i++) positions.push_back(Vector3(i, i * i, 1));
    std::vector<std::array<int, 3>> faces;
    for (int i = 1; i < 50; i++) {
        for (int j = i + 1; j < 50; j++) faces.push_back({0, i, j});
    }
    EBody body;
    build(body, positions, faces);
    platformClearRecordedMessages();
    EXPECT_EQ(body.buildLinks(0.001, 0.1, 5, 0.1), -1);
    EXPECT_EQ(takeMessages(), std::vector<std::string>{
                                  "PINDOWS ES UNA MIERDA: Error que te cagas. He sobrepasado el máximo en los links"});
    EXPECT_EQ(body.linkCount, 0);
}

TEST(EBodyLinks, ReseedsFromTheCalendarSecond) {
    platformUseVirtualClock(60);
    platformSrand(static_cast<unsigned int>(platformCalendarTime()));
    int expected = platformRand();
    // Moves the generator off the expected sequence, so a match below can only come from a re-seed
    // inside buildLinks, which happens even though this body is empty.
    platformSrand(99);
    EBody body;
    body.buildLinks(0, 0, 0, 0);
    EXPECT_EQ(platformRand(), expected);
    platformUseVirtualClock(0);
    platformClearRecordedMessages();
}

TEST(EBodyFace, AssignVertexFillsTheFirstFreeCornerForOutOfRangeIndices) {
    platformClearRecordedMessages();
    EBodyVertex v[4];
    for (int i = 0; i < 4; i++) v[i].position = Vector3(i, 0, 0);
    EBodyFace face;
    EXPECT_EQ(face.assignVertex(&v[0], 0), -1);  // no corners yet: silent
    EXPECT_TRUE(takeMessages().empty());
    ASSERT_EQ(face.setElasticCount(3), 0);
    EXPECT_EQ(face.assignVertex(&v[0], 1), 1);
    // Index -1 lands in corner 0, as corner 1 is taken; 3 then lands in corner 2, and 7 finds
    // nothing free. The return value is the corner filled.
    EXPECT_EQ(face.assignVertex(&v[1], -1), 0);
    EXPECT_EQ(face.assignVertex(&v[2], 3), 2);
    EXPECT_EQ(face.vertices[2]->x, 2);
    EXPECT_EQ(face.assignVertex(&v[3], 7), -1);
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Error:: Error en la asignación del vértice"});
    EXPECT_EQ(face.setElasticCount(2), -1);
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Error:: Número de vértices no válido"});
}

TEST(EBodyFace, SyncCornersFollowsTheVerticesAndNormalises) {
    EBodyVertex v[3];
    v[1].position = Vector3(2, 0, 0);
    v[2].position = Vector3(0, 3, 0);
    EBodyFace face;
    face.setElasticCount(3);
    for (int k = 0; k < 3; k++) face.assignVertex(&v[k], k);
    face.syncCorners();
    EXPECT_EQ(face.normal.z, 1.0);
    v[2].position = Vector3(0, 0, 5);
    face.syncCorners();
    EXPECT_EQ(face.vertices[2]->z, 5);
    // (2, 0, 0) x (0, 0, 5) is (0, -10, 0), which normalises to y = -1.
    EXPECT_EQ(face.normal.y, -1.0);
    v[2].position = Vector3(4, 0, 0);  // degenerate: zero normal, not not-a-numbers
    face.syncCorners();
    EXPECT_EQ(face.normal.length(), 0.0);
}

}  // namespace
