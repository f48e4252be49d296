// loadDuel: its boxes when files are missing, the pieces it arms, the textures it assigns, the step
// sound it keeps, and a second start-up that rebuilds instead of adding.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "demo/start/demo_window.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "scenes/duel_setup.h"
#include "support/bmp_fixtures.h"
#include "support/demo_process.h"
#include "support/gl_test_context.h"

namespace {

// Runs loadDuel inside a directory of its own, as start-up does after unpacking.
class DuelSetup : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(context.ok());
        platformSetDialogsEnabled(false);
        platformClearRecordedMessages();
        // As at a run's first start-up: no texture names left by an earlier one.
        duelSetup.floorTexture = duelSetup.wallTexture = duelSetup.doorTexture = duelSetup.skyTexture = 0;
        previousDirectory = platformCurrentDirectory();
        ASSERT_EQ(platformSetCurrentDirectory(scratch.path), 0);
    }
    void TearDown() override { platformSetCurrentDirectory(previousDirectory); }

    void write(const std::string& name, const std::string& text) { writeWholeFile(scratch.path + name, text); }
    void writeTextures() {
        std::vector<BmpRgb> grey(4 * 4, BmpRgb{128, 128, 128});
        for (const char* name : {"suelo.bmp", "stone12.bmp", "tablones.bmp", "sky.bmp"}) {
            ASSERT_TRUE(writeBytes(scratch.path + name, encodeBmp(4, 4, grey, BmpOptions())));
        }
    }

    GlTestContext context;
    ScratchDirectory scratch;
    std::string previousDirectory;
};

// The same with the models read ahead, as the start-up reads them while the window is made: on a
// thread of their own, from the directory by name, showing nothing, for loadDuel to take.
class DuelModels : public DuelSetup, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override {
        discardPreparedDuelModels();
        DuelSetup::TearDown();
    }
    int load() {
        if (GetParam()) {
            std::thread([this] { prepareDuelModels(scratch.path); }).join();
            EXPECT_TRUE(platformRecordedMessages().empty()) << platformRecordedMessages()[0].text;
        }
        return loadDuel();
    }
};

// A square face of side 0.2 centred at (x, y, z) in the plane x = const.
std::string square(int body, double x, double y, double z, int texture = -1) {
    char text[600];
    std::snprintf(text, sizeof text,
                  "PLANAR_FACE BODY %d NVERTEX 4 COLOR 200 200 200 255 TEXTURE %d NORMAL 1 0 0\n"
                  "VERTEX 0 %g %g %g VERTEX 1 %g %g %g VERTEX 2 %g %g %g VERTEX 3 %g %g %g\n",
                  body, texture, x, y - 0.1, z - 0.1, x, y + 0.1, z - 0.1, x, y + 0.1, z + 0.1, x, y - 0.1,
                  z + 0.1);
    return text;
}

// A missing texture ends the loading with its box; a model file that gives nothing shows its boxes
// and the loading goes on, up to the step sound.
TEST_F(DuelSetup, AMissingTextureStopsTheLoadingWithItsBox) {
    keepRunning = 1;
    EXPECT_EQ(loadDuel(), -1);
    const std::vector<RecordedMessage>& messages = platformRecordedMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "No he podido cargar la textura del suelo");
    EXPECT_EQ(messages[0].caption, "ESTO ES UNA MIERDA...");
    EXPECT_EQ(messages[0].type, unsigned(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(keepRunning, 1);  // ending the run is the conductor's business
    EXPECT_EQ(duelSetup.floorTexture, 0u);
    EXPECT_EQ(duelSetup.skyTexture, 0u);
}

TEST_P(DuelModels, MissingModelsShowTheirBoxesInOrderAndLeaveNothingToDraw) {
    writeTextures();
    EXPECT_EQ(load(), -1);  // for want of the step sound
    const std::vector<RecordedMessage>& messages = platformRecordedMessages();
    std::vector<std::string> expected;
    for (const char* model : {"muro_exploso.pfc", "puerta_exploso.pfc", "muro.pfc", "suelo.pfc", "rey_brujo.pfc",
                              "gandalf.pfc"}) {
        expected.push_back(std::string("Error al abrir el fichero ") + model);
        expected.push_back("Imposible leer el fichero de geometría");
        expected.push_back(std::string("Error al leer el fichero ") + model);
    }
    expected.push_back("Error al abrir el sonido de pasos");
    ASSERT_EQ(messages.size(), expected.size());
    for (size_t i = 0; i < expected.size(); i++) {
        EXPECT_EQ(messages[i].text, expected[i]) << i;
        if (i + 1 < expected.size()) {
            EXPECT_EQ(messages[i].caption, "Error") << i;
            EXPECT_EQ(messages[i].type, unsigned(MB_OK)) << i;
        }
    }
    EXPECT_EQ(messages.back().caption, "Error");
    EXPECT_EQ(messages.back().type, unsigned(MB_OK | MB_ICONEXCLAMATION));

    EXPECT_NE(duelSetup.floorTexture, 0u);
    EXPECT_EQ(duelSetup.burstWallFaceCount + duelSetup.burstDoorFaceCount + duelSetup.wallFaceCount + duelSetup.floorFaceCount + duelSetup.kingFaceCount +
                  duelSetup.wizardFaceCount,
              0);
    EXPECT_EQ(duelSetup.burstWallMeshCount + duelSetup.burstDoorMeshCount + duelSetup.kingMeshCount + duelSetup.wizardMeshCount, 0);
    EXPECT_EQ(duelSetup.stepSound, nullptr);
    EXPECT_NE(duelSetup.duelQuadric, nullptr);
}

TEST_P(DuelModels, PiecesFlyAwayFromTheBurstCentreAndSpinAboutTheVerticalAxisLine) {
    writeTextures();
    // Group 0 sits at the burst centre (give or take the rounding of its mean), group 1 on the vertical axis, group 2 anywhere; the file's
    // texture numbers are replaced by the wall texture.
    write("muro_exploso.pfc", square(0, -4.33, -0.04, 1.32, 5) + square(1, 0.0, 0.0, 2.0, -1) +
                                  square(2, 0.5, 1.5, 0.25, 9) + square(2, 0.5, 1.7, 0.25, 9));
    write("puerta_exploso.pfc", square(4, -0.15, 0.3, 1.0));
    write("muro.pfc", square(-1, 0.0, -3.0, 1.0, 3));
    write("suelo.pfc", square(-1, 0.0, 0.0, 0.0, 3));
    write("rey_brujo.pfc", square(0, -1.9, 0.0, 1.0, 4) + square(1, -1.9, 0.0, 1.3, 4));
    write("gandalf.pfc", square(0, 1.8, 0.0, 1.0, 4));
    std::string wave = "RIFF....WAVEfmt \x10";
    wave += std::string("\0\x01\x02\x03\xff", 5);
    write("step.wav", wave);

    platformSrand(1234);
    std::vector<double> spins;
    for (int i = 0; i < 4; i++) spins.push_back((platformRand() * (1.0 / 32767) + 1.0) * 0.5);
    platformSrand(1234);
    ASSERT_EQ(load(), 0);
    EXPECT_TRUE(platformRecordedMessages().empty()) << platformRecordedMessages()[0].text;

    ASSERT_EQ(duelSetup.burstWallFaceCount, 4);
    ASSERT_EQ(duelSetup.burstWallMeshCount, 3);
    ASSERT_EQ(duelSetup.burstDoorMeshCount, 1);
    for (int i = 0; i < duelSetup.burstWallFaceCount; i++) EXPECT_EQ(duelSetup.burstWallFaces[i]->texture, int(duelSetup.wallTexture));
    EXPECT_EQ(duelSetup.burstDoorFaces[0]->texture, int(duelSetup.doorTexture));
    EXPECT_EQ(duelSetup.wallFaces[0]->texture, int(duelSetup.wallTexture));
    EXPECT_EQ(duelSetup.floorFaces[0]->texture, int(duelSetup.floorTexture));
    EXPECT_NE(duelSetup.wallTexture, duelSetup.doorTexture);
    for (int i = 0; i < duelSetup.kingFaceCount; i++) EXPECT_EQ(duelSetup.kingFaces[i]->texture, -1);
    EXPECT_EQ(duelSetup.wizardFaces[0]->texture, -1);
    EXPECT_EQ(duelSetup.kingMeshCount, 2);
    EXPECT_EQ(duelSetup.wizardMeshCount, 1);

    const RigidBody* atCentre = duelSetup.burstWallPieces[0];
    EXPECT_EQ(atCentre->mesh, duelSetup.burstWallMeshes[0]);
    EXPECT_NEAR((atCentre->startPosition - burstCentre).length(), 0.0, 1e-12);
    EXPECT_NEAR(atCentre->angularVelocity.y, 4.33 * 10.0 * spins[0], 1e-9);

    const RigidBody* onAxis = duelSetup.burstWallPieces[1];
    EXPECT_EQ(onAxis->angularVelocity.length(), 0.0);
    Vector3 away = (Vector3(0.0, 0.0, 2.0) - burstCentre).normalized() * 7.0;
    EXPECT_NEAR((onAxis->velocity - away).length(), 0.0, 1e-9);

    const RigidBody* pair = duelSetup.burstWallPieces[2];
    Vector3 c(0.5, 1.6, 0.25);  // the mean of the two squares' corners
    EXPECT_NEAR((pair->startPosition - c).length(), 0.0, 1e-9);
    EXPECT_NEAR((pair->mesh->centre - c).length(), 0.0, 1e-9);
    EXPECT_NEAR(pair->velocity.length(), 7.0, 1e-9);
    EXPECT_GT(pair->velocity.dot(c - burstCentre), 0.0);
    EXPECT_NEAR((pair->velocity.normalized() - (c - burstCentre).normalized()).length(), 0.0, 1e-9);
    Vector3 spin = Vector3(c.y, -c.x, 0.0) * (10.0 * spins[2]);
    EXPECT_NEAR((pair->angularVelocity - spin).length(), 0.0, 1e-9);
    for (const RigidBody* piece : {atCentre, onAxis, pair, static_cast<const RigidBody*>(duelSetup.burstDoorPieces[0])}) {
        EXPECT_EQ(piece->acceleration.z, -4.9);
        EXPECT_EQ(piece->acceleration.x, 0.0);
        EXPECT_FALSE(piece->ownsMesh);
    }
    // The door's piece drew the fourth number: the wall's pieces come first.
    EXPECT_NEAR(duelSetup.burstDoorPieces[0]->angularVelocity.x, 0.3 * 10.0 * spins[3], 1e-9);

    ASSERT_NE(duelSetup.stepSound, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(duelSetup.stepSound), duelSetup.stepSoundSize), wave);

    // A second start-up (after F1) reads the same files into the same counts, in its turn.
    ASSERT_EQ(loadDuel(), 0);
    EXPECT_EQ(duelSetup.burstWallFaceCount, 4);
    EXPECT_EQ(duelSetup.burstWallMeshCount, 3);
    EXPECT_EQ(duelSetup.burstDoorMeshCount, 1);
    EXPECT_EQ(duelSetup.kingMeshCount, 2);
    EXPECT_EQ(duelSetup.wizardMeshCount, 1);
    EXPECT_EQ(duelSetup.burstWallPieces[2]->mesh, duelSetup.burstWallMeshes[2]);
    EXPECT_EQ(duelSetup.burstWallMeshes[2]->faceCount, 2);
}

TEST_F(DuelSetup, AnEmptyStepSoundIsKeptAsASoundOfNothing) {
    writeTextures();
    for (const char* model : {"muro_exploso.pfc", "puerta_exploso.pfc", "muro.pfc", "suelo.pfc",
                              "rey_brujo.pfc", "gandalf.pfc"}) {
        write(model, square(0, 0.0, 0.0, 1.0));
    }
    write("step.wav", "");
    keepRunning = 1;
    ASSERT_EQ(loadDuel(), 0);
    EXPECT_TRUE(platformRecordedMessages().empty()) << platformRecordedMessages()[0].text;
    EXPECT_EQ(keepRunning, 1);
    EXPECT_NE(duelSetup.stepSound, nullptr);
    EXPECT_EQ(duelSetup.stepSoundSize, 0u);
}

TEST_P(DuelModels, AnEmptyModelFileIsSkippedWithItsBoxes) {
    writeTextures();
    write("muro_exploso.pfc", "nothing but words\n");
    write("step.wav", "RIFF");
    ASSERT_EQ(load(), 0);
    const std::vector<RecordedMessage>& messages = platformRecordedMessages();
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "Imposible leer el fichero de geometría");
    EXPECT_EQ(messages[1].text, "Error al leer el fichero muro_exploso.pfc");
    EXPECT_EQ(duelSetup.burstWallMeshCount, 0);
    EXPECT_NE(duelSetup.stepSound, nullptr);
    EXPECT_EQ(duelSetup.stepSoundSize, 4u);
}

// Models read ahead are not kept past a start-up that stops before them: the next reads its own.
TEST_F(DuelSetup, ModelsReadAheadGoWithTheStartUpThatStopsBeforeThem) {
    write("muro_exploso.pfc", square(0, 0.0, 0.0, 1.0) + square(1, 0.0, 0.0, 2.0));
    std::thread([this] { prepareDuelModels(scratch.path); }).join();
    EXPECT_EQ(loadDuel(), -1);  // no textures
    discardPreparedDuelModels();
    writeTextures();
    write("step.wav", "RIFF");
    std::remove((scratch.path + "muro_exploso.pfc").c_str());
    EXPECT_EQ(loadDuel(), 0);
    EXPECT_EQ(duelSetup.burstWallFaceCount, 0);
    ASSERT_GE(platformRecordedMessages().size(), 2u);
    EXPECT_EQ(platformRecordedMessages()[1].text, "Error al abrir el fichero muro_exploso.pfc");
}

INSTANTIATE_TEST_SUITE_P(InTurnOrReadAhead, DuelModels, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("ReadAhead") : std::string("InTurn");
                         });

}  // namespace
