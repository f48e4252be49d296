// The shipped duel models as loadDuel reads them: within the room kept for them, and with normals
// that agree with their corners' turn and point out of the pieces and the figures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/duel_fixture.h"
#include "scenes/duel_setup.h"
#include "support/gl_test_context.h"

namespace {

Vector3 newellNormal(const PlanarFace& face) {
    Vector3 n;
    for (int32_t i = 0; i < face.vertexCount; i++) {
        const Vector3& a = *face.vertices[i];
        const Vector3& b = *face.vertices[(i + 1) % face.vertexCount];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n.normalized();
}

Vector3 centroid(const PlanarFace& face) {
    Vector3 sum;
    for (int32_t i = 0; i < face.vertexCount; i++) sum = sum + *face.vertices[i];
    return sum * (1.0 / face.vertexCount);
}

// Faces of the meshes whose normal points away from their mesh's centre, and all of them.
void countOutward(FaceMesh** meshes, int32_t count, int& outward, int& all) {
    for (int32_t m = 0; m < count; m++) {
        for (int32_t i = 0; i < meshes[m]->faceCount; i++) {
            const PlanarFace& face = *meshes[m]->faces[i];
            outward += face.normal.dot(centroid(face) - meshes[m]->centre) > 0.0;
            all++;
        }
    }
}

TEST(DuelModels, TheShippedFilesFitTheirRoomAndFaceOutward) {
    GlTestContext context(64, 64);
    ASSERT_TRUE(context.ok());
    ASSERT_NO_FATAL_FAILURE(loadShippedDuel());

    struct Model {
        const char* name;
        PlanarFace** faces;
        int32_t count, capacity;
    };
    const Model models[] = {
        {"muro_exploso.pfc", duelSetup.burstWallFaces, duelSetup.burstWallFaceCount, burstWallFaceCapacity},
        {"puerta_exploso.pfc", duelSetup.burstDoorFaces, duelSetup.burstDoorFaceCount, burstDoorFaceCapacity},
        {"muro.pfc", duelSetup.wallFaces, duelSetup.wallFaceCount, wallFaceCapacity},
        {"suelo.pfc", duelSetup.floorFaces, duelSetup.floorFaceCount, floorFaceCapacity},
        {"rey_brujo.pfc", duelSetup.kingFaces, duelSetup.kingFaceCount, kingFaceCapacity},
        {"gandalf.pfc", duelSetup.wizardFaces, duelSetup.wizardFaceCount, wizardFaceCapacity},
    };
    for (const Model& model : models) {
        EXPECT_GT(model.count, 0) << model.name;
        EXPECT_LE(model.count, model.capacity) << model.name;
        for (int32_t i = 0; i < model.count; i++) {
            PlanarFace& face = *model.faces[i];
            ASSERT_EQ(face.validate(), 0) << model.name << " " << i;
            EXPECT_NEAR(face.normal.length(), 1.0, 1e-4) << model.name << " " << i;
            EXPECT_GT(face.normal.dot(newellNormal(face)), 0.999) << model.name << " " << i;
        }
    }
    EXPECT_LE(duelSetup.burstWallMeshCount, burstWallMeshCapacity);
    EXPECT_LE(duelSetup.burstDoorMeshCount, burstDoorMeshCapacity);
    EXPECT_LE(duelSetup.kingMeshCount, kingMeshCapacity);
    EXPECT_LE(duelSetup.wizardMeshCount, wizardMeshCapacity);
    EXPECT_GT(duelSetup.burstWallMeshCount, 20);  // enough blocks to make a burst
    EXPECT_GT(duelSetup.burstDoorMeshCount, 5);

    // The pieces are boxes: every face out of its piece.
    int outward = 0, all = 0;
    countOutward(duelSetup.burstWallMeshes, duelSetup.burstWallMeshCount, outward, all);
    countOutward(duelSetup.burstDoorMeshes, duelSetup.burstDoorMeshCount, outward, all);
    EXPECT_EQ(outward, all);
    // The figures' parts are round solids; only a flat brim lies level with its centre.
    outward = all = 0;
    for (int32_t m = 0; m < duelSetup.kingMeshCount; m++) duelSetup.kingMeshes[m]->computeCentre();  // loadDuel needs none
    for (int32_t m = 0; m < duelSetup.wizardMeshCount; m++) duelSetup.wizardMeshes[m]->computeCentre();
    countOutward(duelSetup.kingMeshes, duelSetup.kingMeshCount, outward, all);
    countOutward(duelSetup.wizardMeshes, duelSetup.wizardMeshCount, outward, all);
    EXPECT_EQ(all, duelSetup.kingFaceCount + duelSetup.wizardFaceCount);
    EXPECT_GT(outward, all * 95 / 100);

    // The floor faces up, and the figures stand on it.
    for (int32_t i = 0; i < duelSetup.floorFaceCount; i++) EXPECT_NEAR(duelSetup.floorFaces[i]->normal.z, 1.0, 1e-9);
    for (int32_t i = 0; i < duelSetup.kingFaceCount; i++) {
        for (int32_t k = 0; k < duelSetup.kingFaces[i]->vertexCount; k++) EXPECT_GE(duelSetup.kingFaces[i]->vertices[k]->z, 0.0);
    }
}

}  // namespace
