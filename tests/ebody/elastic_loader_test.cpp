/*
 * Loads small mesh texts through the elastic-body loader and checks the vertices, faces, face
 * lists and links that come out, then the start-up path that fills the two global bodies. The
 * fixture writes each text to a scratch file and loads it into one body, which is reused by later
 * loads in the same test. The start-up tests work in a directory of their own, because the mesh
 * files are found by bare name. They change the current directory, global bodies, texture names
 * and clock, and put these back at the end.
 */
#include "ebody/elastic_loader.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "demo/start/demo_window.h"
#include "ebody/fac_text.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "services/textures.h"
#include "support/scratch_directory.h"

namespace {

// The system's temporary directory is no place to leave files: these go with the program.
ScratchDirectory& scratch() {
    static ScratchDirectory directory;
    return directory;
}

const char* const loaderMessage = "No he podido cargar el fichero que define el cuerpo elástico";

// Both ends clear the recorded boxes, so a test counts its own and leaves none to the next.
class ElasticLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { platformClearRecordedMessages(); }
    void TearDown() override { platformClearRecordedMessages(); }
    // The file is named after the running test, so tests do not overwrite each other's. A second
    // write in one test replaces the first unless it passes another name.
    std::string write(const std::string& text, const std::string& name = "") {
        std::string path = scratch().path + "ebody_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + name + ".fac";
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the loader opens the path.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Texture 5 is handed to every load, and the tetrahedron test looks for it on a face. The body
    // is not released between calls: the loader has to replace what it held.
    int load(const std::string& text, double scale = 1.0, bool windOutward = true) {
        return loadElasticBody(body, write(text).c_str(), scale, windOutward, 5);
    }
    // Corners are pointers into bodyVertices, so subtracting the array's start gives back the
    // vertex index written in the file.
    int cornerIndex(int face, int corner) {
        return static_cast<int>(body.bodyFaces[face]->elastic[corner] - body.bodyVertices);
    }
    EBody body;
};

TEST_F(ElasticLoaderTest, TetrahedronHasSixEdgeLinksAndFourCentreLinks) {
    ASSERT_EQ(load(facText(tetrahedronVertices(), tetrahedronFaces()), 0.5), 0);
    EXPECT_TRUE(platformRecordedMessages().empty());
    EXPECT_EQ(body.bodyVertexCount, 4);
    EXPECT_EQ(body.bodyFaceCount, 4);
    EXPECT_EQ(body.edgeLinkCount, 6);
    EXPECT_EQ(body.linkCount, 10);
    for (int m = 0; m < 6; m++) {
        // Edges measure sqrt(8) in the file, about 2.828, and the 0.5 scale halves them to about
        // 1.414. Rest lengths are thus taken after scaling.
        EXPECT_NEAR(body.links[m].restLength, std::sqrt(8.0) * 0.5, 1e-12);
        EXPECT_EQ(body.links[m].stiffness, 0.001);
        EXPECT_EQ(body.links[m].damping, 0.1);
        for (int n = 0; n < m; n++) {  // each edge once, whichever way its faces walk it
            bool same = (body.links[m].a == body.links[n].a && body.links[m].b == body.links[n].b) ||
                        (body.links[m].a == body.links[n].b && body.links[m].b == body.links[n].a);
            EXPECT_FALSE(same) << m << " " << n;
        }
    }
    // First face's first candidate comes first: (c0, c1).
    EXPECT_EQ(body.links[0].a, &body.bodyVertices[0]);
    EXPECT_EQ(body.links[0].b, &body.bodyVertices[1]);
    for (int i = 0; i < 4; i++) {
        // Edge links fill places 0 to 5 and the centre links follow in vertex order, so vertex i
        // has link 6 + i.
        const EBodyLink& link = body.links[6 + i];
        EXPECT_EQ(link.a, &body.bodyVertices[i]);
        EXPECT_EQ(link.b, &body.centre);
        EXPECT_NEAR(link.restLength, std::sqrt(3.0) * 0.5, 1e-12);
        // Comes to 5 * 1.15 = 5.75, far stiffer than the 0.001 of the edge links.
        EXPECT_NEAR(link.stiffness, 5.0 * (0.3 * 0.5 + 1.0), 1e-12);
        EXPECT_EQ(link.damping, 0.1);
        // Vertex normals of a regular tetrahedron point straight out.
        Vector3 out = body.bodyVertices[i].position.normalized();
        EXPECT_NEAR(body.bodyVertices[i].normal.dot(out), 1.0, 1e-9);
    }
    EXPECT_EQ(body.bodyFaces[0]->texture, 5);
    EXPECT_EQ(body.bodyFaces[0]->red, 255);
    EXPECT_EQ(body.bodyFaces[0]->alpha, 255);
    EXPECT_NEAR(body.bodyVertices[0].position.x, 0.5, 1e-12);
    EXPECT_EQ(body.centre.mass, 1.0);
}

TEST_F(ElasticLoaderTest, ClockwiseFacesAreTurnedOnlyWhenWindingOutward) {
    std::vector<std::array<int, 3>> faces = tetrahedronFaces();
    faces[1] = {0, 1, 3};  // clockwise seen from outside
    for (bool outward : {true, false}) {
        ASSERT_EQ(load(facText(tetrahedronVertices(), faces), 1.0, outward), 0);
        // Turning a face swaps its last two corners and keeps the first: {0, 1, 3} becomes {0, 3,
        // 1}. With the flag off the file's order stands.
        EXPECT_EQ(cornerIndex(1, 1), outward ? 3 : 1);
        EXPECT_EQ(cornerIndex(1, 2), outward ? 1 : 3);
        Vector3 n = body.bodyFaces[1]->normal;
        // The body surrounds the origin, so a normal faces outward when its dot product with one
        // of the face's own corners is positive.
        EXPECT_EQ(n.dot(body.bodyVertices[0].position) > 0, outward);
    }
    // n . P[a] exactly 0: left alone.
    std::vector<Vector3> flat = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)};
    // The triangle lies in the plane z = 0, which passes through the origin, so the dot product
    // has no sign to go by. Corner 1 must still be vertex 2, as written.
    ASSERT_EQ(load(facText(flat, {{0, 2, 1}})), 0);
    EXPECT_EQ(cornerIndex(0, 1), 2);
}

TEST_F(ElasticLoaderTest, NumbersOnTheLinesAreIgnored) {
    // The labels 7, 3, 9 and 42 match no position in the lists. Vertices are stored in reading
    // order, and V1 to V3 refer to that order, counted from 0.
    const char* text =
        "NVERTEX 3 NFACE 1\nVertex 7 X 1 Y 0 Z 0\nVertex 3 X 0 Y 1 Z 0\nVertex 9 X 0 Y 0 Z 1\n"
        "TRIFACE 42 V1 0 V2 1 V3 2\n";
    ASSERT_EQ(load(text), 0);
    EXPECT_EQ(body.bodyVertices[0].position.x, 1);
    EXPECT_EQ(body.bodyVertices[1].position.y, 1);
    EXPECT_EQ(body.bodyVertices[2].position.z, 1);
    ASSERT_EQ(load("NVERTEX1NFACE0Vertex0X1Y2Z3"), 0);  // blanks match any white space, even none
    EXPECT_EQ(body.bodyVertices[0].position.z, 3);
}

TEST_F(ElasticLoaderTest, FaceListsHoldTheFirstTenFaces) {
    // A fan of 12 triangles around vertex 0, then a cap: vertex 0 is in faces 0 .. 11.
    std::vector<Vector3> v = {Vector3(0, 0, 1)};
    std::vector<std::array<int, 3>> f;
    for (int k = 0; k < 12; k++) {
        double a = k * 2 * 3.14159265358979 / 12;
        v.push_back(Vector3(std::cos(a), std::sin(a), 0));
    }
    // Face k joins the hub to rim vertices 1 + k and the next one round. The remainder closes the
    // ring: face 11 is {0, 12, 1}, which is why vertex 1 is found in faces 0 and 11.
    for (int k = 0; k < 12; k++) f.push_back({0, 1 + k, 1 + (k + 1) % 12});
    ASSERT_EQ(load(facText(v, f), 1.0, false), 0);
    for (int k = 0; k < 10; k++) EXPECT_EQ(body.faceLists[0][k], k);
    EXPECT_EQ(body.faceLists[1][0], 0);
    EXPECT_EQ(body.faceLists[1][1], 11);
    // Places past a vertex's last face hold -1, which marks the end of a short list.
    EXPECT_EQ(body.faceLists[1][2], -1);
    // The normal of vertex 0 sums faces 0 to 9 only: tilted away from faces 10 and 11.
    Vector3 sum;
    for (int k = 0; k < 10; k++) sum = sum + body.bodyFaces[k]->normal;
    Vector3 expected = sum.normalized();
    EXPECT_NEAR(body.bodyVertices[0].normal.dot(expected), 1.0, 1e-12);
    // All twelve normals together would cancel sideways and leave a normal along z. Leaving two
    // out keeps a sideways part, so this fails if the sum ever takes in the whole fan.
    EXPECT_GT(std::fabs(body.bodyVertices[0].normal.x) + std::fabs(body.bodyVertices[0].normal.y), 1e-3);
}

struct BrokenCase {
    const char* what;
    std::string text;
};

TEST_F(ElasticLoaderTest, BrokenFilesAreRefusedWithTheLoadersBox) {
    std::string tetra = facText(tetrahedronVertices(), tetrahedronFaces());
    std::string outOfRange = tetra;
    // The tetrahedron has vertices 0 to 3, so 4 is the first index past the end. Should facText
    // change its spacing, rfind finds nothing and replace throws, so the case cannot turn into a
    // valid file unnoticed.
    outOfRange.replace(outOfRange.rfind("V3  2"), 5, "V3  4");
    std::string negativeIndex = tetra;
    negativeIndex.replace(negativeIndex.rfind("V1  1"), 5, "V1  -1");
    std::string moreFaces = tetra;
    // The header promises nine faces and the text holds four, so the reader runs out of input
    // while counts and arrays look plausible.
    moreFaces.replace(moreFaces.find("NFACE  4"), 8, "NFACE  9");
    const BrokenCase cases[] = {
        {"empty", ""},
        {"negative vertex count", "NVERTEX -3 NFACE 1\n"},
        {"negative face count", "NVERTEX 0 NFACE -1\n"},
        {"absurd counts", "NVERTEX 2000000000 NFACE 2000000000\n"},
        {"more faces promised than written", moreFaces},
        {"index past the vertices", outOfRange},
        {"negative index", negativeIndex},
        {"keyword in the wrong case", "NVERTEX 1 NFACE 0\nvertex 0 X 1 Y 2 Z 3\n"},
        {"not a number", "NVERTEX 1 NFACE 0\nVertex 0 X one Y 2 Z 3\n"},
        {"not a number either", "NVERTEX 1 NFACE 0\nVertex 0 X nan Y 2 Z 3\n"},
        {"truncated face line", tetra.substr(0, tetra.size() - 4)},
    };
    for (const BrokenCase& c : cases) {
        // Starting from a full body makes the zero counts and null pointer below mean something: a
        // refused file must also clear what was loaded before.
        ASSERT_EQ(load(tetra), 0);  // a body that was built before
        platformClearRecordedMessages();
        EXPECT_EQ(load(c.text), -1) << c.what;
        ASSERT_EQ(platformRecordedMessages().size(), 1u) << c.what;
        EXPECT_EQ(platformRecordedMessages()[0].text, loaderMessage);
        EXPECT_EQ(platformRecordedMessages()[0].caption, "ESTO ES UNA MIERDA...");
        EXPECT_EQ(platformRecordedMessages()[0].type, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_EQ(body.bodyVertexCount, 0) << c.what;
        EXPECT_EQ(body.linkCount, 0);
        EXPECT_EQ(body.bodyVertices, nullptr);
    }
}

TEST_F(ElasticLoaderTest, AMissingFileFailsTheLoadAndRebuildsOverTheFirstRun) {
    std::string dir = scratch().path + "ebody_startup/";
    std::string here = platformCurrentDirectory();
    std::filesystem::create_directories(dir);
    // loadElasticBodies takes no path and opens its files in the current directory, so this has to
    // come before the files are written and the old directory has to be restored at the end.
    ASSERT_EQ(platformSetCurrentDirectory(dir), 0);
    std::ofstream("elipsoide.fac") << facText(tetrahedronVertices(), tetrahedronFaces());
    std::ofstream("piba.fac") << facText(tetrahedronVertices(), tetrahedronFaces());
    EXPECT_EQ(loadElasticBodies(), 0);
    EXPECT_EQ(ellipsoidBody.linkCount, 10);
    // Link 6 is the first centre link, after six edges. The ellipsoid's has a rest length of
    // exactly 1.2, while the other body's follows its scaled distance, sqrt(3) * 0.1 or about
    // 0.173.
    EXPECT_EQ(ellipsoidBody.links[6].restLength, 1.2);
    EXPECT_NEAR(pibaBody.links[6].restLength, std::sqrt(3.0) * 0.1, 1e-12);
    loadElasticBodies();  // a second start-up: the first run's tables are released (ASan)
    EXPECT_EQ(pibaBody.bodyVertexCount, 4);
    // With just the second file gone, the ellipsoid must still load in full, the other body must
    // end up empty, and one box must show.
    std::remove("piba.fac");
    platformClearRecordedMessages();
    EXPECT_EQ(loadElasticBodies(), -1);
    EXPECT_EQ(pibaBody.bodyVertexCount, 0);
    EXPECT_EQ(ellipsoidBody.bodyVertexCount, 4);
    ASSERT_EQ(platformRecordedMessages().size(), 1u);
    EXPECT_EQ(platformRecordedMessages()[0].text, loaderMessage);
    std::remove("elipsoide.fac");
    platformSetCurrentDirectory(here);
    // The global bodies outlive the test, so the tables are freed here. pibaBody is already empty
    // after its failed load.
    ellipsoidBody.release();
}

// Everything a loaded body holds, as numbers: vertices, faces with their corners and texture,
// face lists, and links with their ends as vertex indices (-1 for the centre).
std::vector<double> describe(const EBody& body) {
    // The counts go first, so bodies of different sizes differ at the start of the list. Values
    // are compared exactly, with no tolerance.
    std::vector<double> d = {double(body.bodyVertexCount), double(body.bodyFaceCount),
                             double(body.linkCount), double(body.edgeLinkCount)};
    // Addresses change from load to load, so link ends and corners are compared by index. The
    // centre is tested first because it is not in the vertex array, and subtracting pointers into
    // different objects is undefined.
    auto index = [&](const EBodyVertex* v) {
        return v == &body.centre ? -1.0 : double(v - body.bodyVertices);
    };
    for (int32_t i = 0; i < body.bodyVertexCount; i++) {
        const EBodyVertex& v = body.bodyVertices[i];
        d.insert(d.end(), {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y,
                           v.normal.z, v.mass});
        for (int32_t k = 0; k < faceListLength; k++) d.push_back(body.faceLists[i][k]);
    }
    for (int32_t j = 0; j < body.bodyFaceCount; j++) {
        const EBodyFace& f = *body.bodyFaces[j];
        d.insert(d.end(), {double(f.texture), f.normal.x, f.normal.y, f.normal.z});
        for (int32_t k = 0; k < f.elasticCount; k++) d.push_back(index(f.elastic[k]));
    }
    for (int32_t m = 0; m < body.linkCount; m++) {
        const EBodyLink& l = body.links[m];
        d.insert(d.end(), {index(l.a), index(l.b), l.restLength, l.stiffness, l.damping});
    }
    d.insert(d.end(), {body.centre.position.x, body.centre.mass});
    return d;
}

// The start-up reads the bodies ahead, on a thread of its own while the window is made, from the
// unpacked directory by name; loadElasticBodies then takes them. What it takes, and the generator
// after it, are what loading them in turn gives; a file that would show a box is loaded again in
// turn, its box shown then and only then.
TEST_F(ElasticLoaderTest, BodiesReadAheadAreTheBodiesLoadedInTurn) {
    std::string dir = scratch().path + "ebody_ahead/";
    std::string here = platformCurrentDirectory();
    std::filesystem::create_directories(dir);
    ASSERT_EQ(platformSetCurrentDirectory(dir), 0);
    std::vector<std::array<int, 3>> clockwise = tetrahedronFaces();
    clockwise[2] = {0, 3, 2};
    std::ofstream("elipsoide.fac") << facText(tetrahedronVertices(), clockwise);
    std::vector<Vector3> stretched = tetrahedronVertices();
    stretched[3] = Vector3(-2, -1, 3);
    std::ofstream("piba.fac") << facText(stretched, tetrahedronFaces());
    // Two different names, so a body that got the other's texture shows up in describe, which
    // records the texture of every face.
    startupTextures.chromeTexture = 7;
    startupTextures.goldenTexture = 9;
    platformUseVirtualClock(60);  // the re-seeds' calendar second stands still

    ASSERT_EQ(loadElasticBodies(), 0);
    std::vector<double> ellipsoid = describe(ellipsoidBody);
    std::vector<double> piba = describe(pibaBody);
    // The first number drawn after a plain load records where the generator was left; the
    // read-ahead load must leave it at the same place.
    int drawAfter = platformRand();
    ellipsoidBody.release();
    pibaBody.release();

    platformSrand(99);
    // Joining at once makes the order certain and keeps the captured directory name alive for as
    // long as the thread needs it.
    std::thread([&] { prepareElasticBodies(dir); }).join();
    EXPECT_EQ(ellipsoidBody.bodyVertexCount, 0);  // nothing is taken before its turn
    // Drawn after seeding with 99 and running the thread, then compared with a first draw straight
    // after the same seed. If the thread had used this thread's generator, the two would differ.
    int fromNinetyNine = platformRand();  // the thread's re-seeds are its own
    platformSrand(99);
    EXPECT_EQ(platformRand(), fromNinetyNine);
    ASSERT_EQ(loadElasticBodies(), 0);
    EXPECT_TRUE(platformRecordedMessages().empty());
    EXPECT_EQ(describe(ellipsoidBody), ellipsoid);
    EXPECT_EQ(describe(pibaBody), piba);
    EXPECT_EQ(platformRand(), drawAfter);
    // Centre links hold a pointer to a body's centre. If taking a prepared body copied those
    // pointers unchanged, a step would reach into the body that was read ahead.
    ellipsoidBody.step(0.01);  // the centre links end at the taken body's own centre (ASan)
    pibaBody.step(0.01);

    std::ofstream("piba.fac") << "NVERTEX 1 NFACE 0\nVertex 0 X one Y 2 Z 3\n";
    // The broken file is met on the thread first, and no box may show there. It appears in
    // loadElasticBodies below, once.
    std::thread([&] { prepareElasticBodies(dir); }).join();
    EXPECT_TRUE(platformRecordedMessages().empty());
    EXPECT_EQ(loadElasticBodies(), -1);
    ASSERT_EQ(platformRecordedMessages().size(), 1u);
    EXPECT_EQ(platformRecordedMessages()[0].text, loaderMessage);
    EXPECT_EQ(describe(ellipsoidBody), ellipsoid);
    EXPECT_EQ(pibaBody.bodyVertexCount, 0);

    std::remove("elipsoide.fac");
    std::remove("piba.fac");
    platformSetCurrentDirectory(here);
    // Puts back what other tests share: the body's tables, the texture names and the real clock.
    ellipsoidBody.release();
    startupTextures = StartupTextureNames{};
    platformUseVirtualClock(0);
}

}  // namespace
