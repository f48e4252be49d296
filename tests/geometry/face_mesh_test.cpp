/*
 * Checks that FaceMesh finds its centre and moves its faces, with answers worked out by hand on
 * small squares. The quads lie flat with normal +z, so a wrong turn shows in a corner or in the
 * normal. computeCentre runs before each move because rotate turns about the stored centre, and
 * every move must keep centre, corners and normals in step.
 */
#include "geometry/face_mesh.h"

#include <gtest/gtest.h>

#include "geometry/rigid_body.h"
#include "support/vector_near.h"

namespace {

const double pi = 3.14159265358979323846;

// Corners run counterclockwise seen from +z, starting at (x0, y0). The caller owns the new face
// until a mesh with ownsFaces set takes it.
PlanarFace* quad(double x0, double y0, double x1, double y1, double z = 0) {
    PlanarFace* f = new PlanarFace();
    f->setVertexCount(4);
    f->setVertex(x0, y0, z, 0);
    f->setVertex(x1, y0, z, 1);
    f->setVertex(x1, y1, z, 2);
    f->setVertex(x0, y1, z, 3);
    f->normal = Vector3(0, 0, 1);
    return f;
}

class FaceMeshTest : public ::testing::Test {
protected:
    FaceMeshTest() { mesh.ownsFaces = true; }
    FaceMesh mesh;
};

TEST_F(FaceMeshTest, CentreIsTheMeanOfDistinctPoints) {
    // Two squares sharing an edge: 8 slots, 6 points; weighting by slot would give x = 1.
    mesh.addFace(quad(0, 0, 1, 1));
    mesh.addFace(quad(1, 0, 3, 1));
    mesh.computeCentre();
    // The distinct points have x = 0, 1 and 3, two of each, so the mean is 8 / 6.
    expectNear(mesh.centre, 4.0 / 3, 0.5, 0);
}

struct NearPointCase {
    double gap;
    double expectedX;  // centre of a triangle (0,0,0) (gap,0,0) (3,0,0) with one doubled corner
};

TEST_F(FaceMeshTest, PointsCloserThanTheToleranceCountOnce) {
    // At the smaller gap corner 1 merges into corner 0, whose x is kept: (0 + 3) / 2 = 1.5.
    // Averaging the pair instead would miss by far more than 1e-12.
    const NearPointCase cases[] = {{0.000005, 1.5}, {0.00002, (0.00002 + 3) / 3}};
    for (const NearPointCase& c : cases) {
        FaceMesh m;
        m.ownsFaces = true;
        PlanarFace* f = new PlanarFace();
        f->setVertexCount(3);
        f->setVertex(0, 0, 0, 0);
        f->setVertex(c.gap, 0, 0, 1);
        f->setVertex(3, 0, 0, 2);
        m.addFace(f);
        m.computeCentre();
        EXPECT_NEAR(m.centre.x, c.expectedX, 1e-12) << c.gap;
    }
}

TEST_F(FaceMeshTest, CentreOfAMeshWithoutCornersStaysPut) {
    mesh.centre = Vector3(1, 2, 3);
    mesh.computeCentre();
    expectNear(mesh.centre, 1, 2, 3);
}

TEST_F(FaceMeshTest, TranslateMovesCentreWithTheVertices) {
    mesh.addFace(quad(0, 0, 2, 2));
    mesh.computeCentre();
    mesh.translate(Vector3(1, -1, 0.5));
    expectNear(mesh.centre, 2, 0, 0.5);
    expectNear(*mesh.faces[0]->vertices[2], 3, 1, 0.5);
    expectNear(mesh.faces[0]->normal, 0, 0, 1);
}

TEST_F(FaceMeshTest, RotateTurnsAboutTheCentre) {
    mesh.addFace(quad(1, 1, 3, 3));
    mesh.computeCentre();
    mesh.rotate(0.0, Vector3(1, 2, 3));
    expectNear(*mesh.faces[0]->vertices[0], 1, 1, 0);
    mesh.rotate(pi / 2, Vector3(0, 0, 5));  // clockwise seen from +z: corner 0 goes to corner 3
    // Corner 0 lies at (-1, -1) from the centre (2, 2); a clockwise quarter turn takes that to
    // (-1, 1), hence (1, 3).
    expectNear(*mesh.faces[0]->vertices[0], 1, 3, 0);
    expectNear(*mesh.faces[0]->vertices[1], 1, 1, 0);
    expectNear(mesh.faces[0]->normal, 0, 0, 1);
    expectNear(mesh.centre, 2, 2, 0);
    mesh.rotate(pi / 2, Vector3(1, 0, 0));
    expectNear(mesh.faces[0]->normal, 0, 1, 0);
}

TEST_F(FaceMeshTest, RevolveMovesWithoutTurning) {
    mesh.addFace(quad(1, -1, 3, 1));
    mesh.computeCentre();
    mesh.revolveAbout(pi, Vector3(0, 0, 1), Vector3(0, 0, 0));
    expectNear(mesh.centre, -2, 0, 0);
    // The centre moves by -4 in x and each corner follows. Had the face turned as well, corner 0
    // would be at (-1, 1), where corner 2 belongs.
    expectNear(*mesh.faces[0]->vertices[0], -3, -1, 0);
    expectNear(*mesh.faces[0]->vertices[2], -1, 1, 0);
    expectNear(mesh.faces[0]->normal, 0, 0, 1);
}

TEST(FaceMeshOwnership, FacesOutliveAMeshThatDoesNotOwnThem) {
    PlanarFace* f = quad(0, 0, 1, 1);
    {
        FaceMesh m;
        EXPECT_EQ(m.addFace(f), 1);
        // The same face may be added twice: it takes a second slot and the return value is still
        // 1.
        EXPECT_EQ(m.addFace(f), 1);
        EXPECT_EQ(m.faceCount, 2);
    }
    EXPECT_EQ(f->vertexCount, 4);  // still alive (ASan would flag a use after free)
    RigidBody body(new FaceMesh());
    body.ownsMesh = true;
    body.mesh->ownsFaces = true;
    // Ownership now runs from body to mesh to face, so f is freed with the body.
    body.mesh->addFace(f);
    EXPECT_EQ(body.velocity.length(), 0.0);
}

}  // namespace
