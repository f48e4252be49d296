/*
 * Feeds made-up geometry texts to the face-file reader and checks the faces, the count and the
 * exact message boxes, then checks how faces are gathered into meshes by group. The fixture's load
 * writes the text, reads it into an array of pointers and trims that array to what was read. The
 * fixture owns those faces and deletes them at the end or before the next load. Meshes made by
 * grouping just point at them, so both can be deleted separately.
 */
#include "geometry/face_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "support/recorded_messages.h"
#include "support/scratch_directory.h"

namespace {

// The system's temporary directory is no place to leave files: these go with the program.
ScratchDirectory& scratch() {
    static ScratchDirectory directory;
    return directory;
}

// Holds the body of a block without its opening keyword, so a case can put its own in front. The
// closing space lets more words be added directly.
const char* const triangle =
    "NVERTEX 3 VERTEX 0 0 0 0 VERTEX 1 1 0 0 VERTEX 2 0 1 0 COLOR 10 20 30 40 NORMAL 0 0 1 ";

std::string block(const std::string& extra = "") { return std::string("PLANAR_FACE ") + triangle + extra + "\n"; }

class FaceFileTest : public ::testing::Test {
protected:
    void SetUp() override { platformClearRecordedMessages(); }
    // Each face is deleted once, here, since the grouped meshes do not own theirs. Empty slots are
    // null, which delete accepts.
    void TearDown() override {
        for (PlanarFace* f : faces) delete f;
        for (FaceMesh* m : meshes) delete m;
    }
    std::string write(const std::string& text) {
        // ctest runs the cases in parallel processes: one file per case.
        std::string path = scratch().path + "face_file_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".pfc";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Loads through loadFaceFile into faces.
    int load(const std::string& text, int32_t capacity = 100) {
        // Kept in a member because some messages quote the path and the tests need it to build the
        // expected text.
        path = write(text);
        // Frees the previous load's faces, so a test can load repeatedly; face pointers saved from
        // an earlier call are dead after this.
        for (PlanarFace* f : faces) delete f;
        faces.assign(capacity, nullptr);
        int32_t count = -1;
        int ok = loadFaceFile(path.c_str(), faces.data(), count, capacity);
        // Drops the unused null slots, leaving one entry per face read, or none when the load
        // fails.
        faces.resize(ok ? count : 0);
        return ok ? count : 0;
    }
    std::string path;
    std::vector<PlanarFace*> faces;
    std::vector<FaceMesh*> meshes;
};

// One text with the number of faces it must give and the boxes it must show, in order. The word
// FILE in a message marks where the file's path belongs.
struct ReadCase {
    const char* what;
    std::string text;
    int count;
    std::vector<std::string> messages;
};

// A faulty block still counts as a face, so a bad block followed by a good one gives 2. A text
// without any block fails as a whole and gives 0.
TEST_F(FaceFileTest, KeywordRulesAndMessages) {
    const std::string noNormal = "PLANAR_FACE NVERTEX 3 VERTEX -1 0 0 0 VERTEX -1 1 0 0 VERTEX -1 0 1 0 COLOR 1 2 3 4\n";
    const ReadCase cases[] = {
        {"one block", block(), 1, {}},
        {"comment words around blocks", "hello world " + block() + "END comment " + block() + "tail", 2, {}},
        {"lower-case keywords in a block",
         "PLANAR_FACE nvertex 3 Vertex 0 0 0 0 vertex 1 1 0 0 VERTEX 2 0 1 0 color 1 1 1 1 Normal 0 1 0", 1, {}},
        {"lower-case planar_face is a comment", "planar_face " + std::string(triangle), 0,
         {"Error: Imposible leer el fichero de geometría"}},
        {"no normal", noNormal, 1, {"Error:: Error en la definición de la normal"}},
        {"texcoord before its vertex", "PLANAR_FACE NVERTEX 3 TEXCOORD 1 0 0 0 " + block(), 2,
         {"Error:: El vértice aún no está creado"}},
        {"vertex before nvertex", "PLANAR_FACE VERTEX 0 1 2 3 NVERTEX 3 " + block(), 2,
         {"Error:: Intento de crear un vértice sin definir el número de vértices"}},
        {"nvertex 2", "PLANAR_FACE NVERTEX 2 VERTEX 0 0 0 0 " + block(), 2,
         {"Error:: Número de vértices no válido"}},
        {"unconverted number ends the block", "PLANAR_FACE NVERTEX 3 COLOR 1 x 3 4", 1,
         {"Error:: Error en la definición del color"}},
        {"empty file", "", 0, {"Error: Imposible leer el fichero de geometría"}},
        {"word of 150 letters between blocks", std::string(150, 'w') + " " + block(), 1,
         {"Error: Palabra demasiado larga en el fichero FILE"}},
        {"word of 99 letters is a plain comment", std::string(99, 'w') + " " + block(), 1, {}},
        {"word of 40 letters ends a block", block(std::string(40, 'N')) + block(), 2, {}},
        // Non-finite numbers, which strtod reads, end their block as a bad corner does.
        {"nan in a vertex", "PLANAR_FACE NVERTEX 3 VERTEX 0 nan 0 0 " + block(), 2,
         {"Error:: Número no finito en la definición de la cara"}},
        {"infinity in a normal", "PLANAR_FACE NORMAL 0 0 -INFINITY " + block(), 2,
         {"Error:: Número no finito en la definición de la cara"}},
        {"inf in a texture coordinate", "PLANAR_FACE NVERTEX 3 VERTEX 0 0 0 0 TEXCOORD 0 inf 0 0 " + block(), 2,
         {"Error:: Número no finito en la definición de la cara"}},
        // A broken file shows its first fault only; its faces are still counted.
        {"many faults", "PLANAR_FACE NVERTEX 2 PLANAR_FACE PLANAR_FACE NORMAL 1 nan 0 " + block(), 4,
         {"Error:: Número de vértices no válido"}},
    };
    for (const ReadCase& c : cases) {
        int count = load(c.text);
        EXPECT_EQ(count, c.count) << c.what;
        std::vector<std::string> expected;
        for (std::string m : c.messages) {
            // The path depends on the test and the scratch directory, so it is filled in at run
            // time. The search is case-sensitive and passes over the Spanish word for file.
            std::size_t at = m.find("FILE");
            if (at != std::string::npos) m.replace(at, 4, path);
            // "Error::" marks reportError's caption "Error:".
            expected.push_back(m);
        }
        // Taking the messages also empties the record, so the next case starts from nothing.
        EXPECT_EQ(takeMessages(), expected) << c.what;
        for (PlanarFace* f : faces) delete f;
        // Without this the next load would delete the same faces a second time.
        faces.clear();
    }
}

TEST_F(FaceFileTest, BlockFillsTheFace) {
    // VERTEX -1 means the next free corner, so the three lines fill corners 0, 1 and 2 in turn.
    // TEXCOORD names its corner outright and reaches corner 2 alone.
    ASSERT_EQ(load("PLANAR_FACE BODY 7 TEXTURE 3 NVERTEX 3 VERTEX -1 1 2 3 VERTEX -1 4 5 6 "
                   "VERTEX -1 7 8 9 TEXCOORD 2 0.5 0.25 1 COLOR 10 20 30 40 NORMAL 0 0 -1"),
              1);
    PlanarFace* f = faces[0];
    EXPECT_EQ(f->groupId, 7);
    EXPECT_EQ(f->texture, 3);
    EXPECT_EQ(f->vertices[0]->x, 1);
    EXPECT_EQ(f->vertices[1]->y, 5);
    EXPECT_EQ(f->vertices[2]->z, 9);
    EXPECT_EQ(f->texCoords[2]->x, 0.5);
    EXPECT_EQ(f->texCoords[2]->y, 0.25);
    EXPECT_EQ(f->red, 10);
    EXPECT_EQ(f->green, 20);
    EXPECT_EQ(f->blue, 30);
    EXPECT_EQ(f->alpha, 40);
    EXPECT_EQ(f->normal.z, -1);
    ASSERT_EQ(load(block()), 1);
    EXPECT_EQ(faces[0]->groupId, -1);
}

// The reader steps back over the word after each block; with a keyword per line, as the shipped
// models are written, a file many stdio buffers long must still give every face and its colour.
TEST_F(FaceFileTest, LongFilesOfLinesReadWhole) {
    std::string text;
    // Each block is about 180 characters, so the text passes 350,000. The red value counts 0 to
    // 255 and starts over, so a lost, repeated or shifted face shows as a wrong colour at its
    // index.
    for (int i = 0; i < 2000; ++i) {
        text += "PLANAR_FACE\n  NVERTEX 3\n  COLOR " + std::to_string(i % 256) +
                " 1 2 3\n  TEXTURE 0\n  NORMAL 0.00000 0.00000 1.00000\n"
                "  VERTEX 0 0.0000 0.0000 0.0000\n  VERTEX 1 1.0000 0.0000 0.0000\n"
                "  VERTEX 2 0.0000 1.0000 0.0000\n";
    }
    ASSERT_EQ(load(text, 2000), 2000);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(faces[i]->red, i % 256) << "face " << i;
}

TEST_F(FaceFileTest, MissingFileShowsBothBoxes) {
    PlanarFace* out[1];
    // Starts at -1 so that the 0 below proves the loader sets the count even when the file cannot
    // be opened.
    int32_t count = -1;
    std::string missing = scratch().path + "no-such-file.pfc";
    EXPECT_EQ(loadFaceFile(missing.c_str(), out, count, 1), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(takeMessages(), (std::vector<std::string>{"Error: Error al abrir el fichero " + missing,
                                                        "Error: Imposible leer el fichero de geometría"}));
}

TEST_F(FaceFileTest, AFileOfThousandsOfBrokenFacesIsOneBox) {
    std::string text;
    for (int i = 0; i < 10000; i++) text += "PLANAR_FACE\n";
    // 10000 bare keywords just fill the face table, so the sole box comes from the first
    // uninitialised face and none is about size.
    EXPECT_EQ(load(text, 10000), 10000);  // the faces stay, counted, as a faulty block's face does
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Error:: La cara no está inicializada"});
    // Beyond the table the file has had its box too.
    text += "PLANAR_FACE\n";
    // With room for 10 faces and 10001 in the text, the count stops at 10. The box for too many
    // faces stays away because this file has already shown its one box.
    EXPECT_EQ(load(text, 10), 10);
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Error:: La cara no está inicializada"});
    // The next file has a box of its own.
    EXPECT_EQ(load("PLANAR_FACE NVERTEX 1 " + block()), 2);
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Error:: Número de vértices no válido"});
}

TEST_F(FaceFileTest, NonFiniteNumbersNeverReachTheFace) {
    ASSERT_EQ(load("PLANAR_FACE NVERTEX 3 VERTEX 0 1 2 3 VERTEX 1 nan 0 0 NORMAL 0 0 1 "
                   "PLANAR_FACE NORMAL inf 0 0"), 2);
    // NVERTEX made room for three corners, but the refused one stays null while corner 0, read
    // before it, keeps its values.
    EXPECT_EQ(faces[0]->vertices[1], nullptr);
    EXPECT_EQ(faces[0]->vertices[0]->x, 1.0);
    // The second face keeps its zero normal: the infinite number is turned down before anything is
    // stored.
    EXPECT_EQ(faces[1]->normal.x, 0.0);
    takeMessages();
}

TEST_F(FaceFileTest, ReaderStopsAtTheFaceTable) {
    std::string text;
    // Five blocks more than the table holds, all without faults, so the one box allowed is the one
    // about the limit.
    for (int i = 0; i < faceTableSize + 5; i++) text += block();
    faces.assign(faceTableSize, nullptr);
    path = write(text);
    int32_t count = 0;
    platformClearRecordedMessages();
    // Called directly, not through load, to see the return value: reaching the limit still counts
    // as success, and the faces read so far are kept.
    ASSERT_EQ(loadFaceFile(path.c_str(), faces.data(), count, faceTableSize), 1);
    EXPECT_EQ(count, faceTableSize);
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Error: Demasiadas caras en el fichero " + path +
                                                       ": sólo se leen las 10000 primeras"});
}

TEST_F(FaceFileTest, CallerArrayIsNeverOverrun) {
    // Three blocks for an array of two. The caller's own limit has a different message from the
    // table's, and the faces before it are still delivered.
    EXPECT_EQ(load(block() + block() + block(), 2), 2);
    EXPECT_EQ(takeMessages(), std::vector<std::string>{"Error: El fichero " + path +
                                                       " tiene más caras de las que caben: sobran las últimas"});
}

TEST_F(FaceFileTest, GroupsInOrderOfFirstFace) {
    std::string text;
    // Groups come out in the order 5, 2, 7, then -1 for the face without one, with 2, 2, 1 and 1
    // faces. Sorting by number would give another order and fail below.
    for (int group : {5, 2, 5, 7, 2}) text += block("BODY " + std::to_string(group));
    text += block();  // no BODY: group -1
    ASSERT_EQ(load(text), 6);
    meshes.assign(10, nullptr);
    int32_t meshCount = 1;  // appended after what the caller already has
    // Returns the four meshes added, while meshCount goes from 1 to 5. They land in slots 1 to 4
    // and slot 0 is left as it was.
    EXPECT_EQ(groupFaces(meshes.data(), faces.data(), 6, meshCount, 10), 4);
    EXPECT_EQ(meshCount, 5);
    const int groups[] = {5, 2, 7, -1};
    const int sizes[] = {2, 2, 1, 1};
    for (int m = 0; m < 4; m++) {
        FaceMesh* mesh = meshes[1 + m];
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->faceCount, sizes[m]);
        EXPECT_EQ(mesh->faces[0]->groupId, groups[m]);
        EXPECT_FALSE(mesh->ownsFaces);
    }
    EXPECT_EQ(meshes[1]->faces[0], faces[0]);
    // Faces keep their file order inside a group: group 5 was given to faces 0 and 2.
    EXPECT_EQ(meshes[1]->faces[1], faces[2]);
}

TEST_F(FaceFileTest, GroupLimitsLeaveFacesOut) {
    // One group per face and three groups more than the fixed limit, so running out is certain.
    const int total = maxFaceGroups + 3;
    std::vector<PlanarFace*> many;
    for (int i = 0; i < total; i++) {
        many.push_back(new PlanarFace());
        many.back()->groupId = i;
    }
    // Hands the faces to the fixture, which deletes them after both cases have grouped them.
    faces = many;
    // In the first case the array has room for every group, so the fixed limit stops the grouping.
    // In the second the array's own 10 slots do.
    struct { int32_t capacity; int expected; } cases[] = {{total, maxFaceGroups}, {10, 10}};
    for (const auto& c : cases) {
        std::vector<FaceMesh*> out(c.capacity, nullptr);
        int32_t meshCount = 0;
        EXPECT_EQ(groupFaces(out.data(), faces.data(), total, meshCount, c.capacity), c.expected);
        EXPECT_EQ(meshCount, c.expected);
        EXPECT_EQ(takeMessages(), std::vector<std::string>{
                                      "Error: Demasiados grupos de caras: las caras que no caben se quedan fuera"});
        // Frees the meshes alone; the faces must survive for the next case, and unused slots are
        // null.
        for (FaceMesh* m : out) delete m;
    }
}

}  // namespace
