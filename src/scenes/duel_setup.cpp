// loadDuel: the duel's textures, model files, armed pieces, sky quadric and step sound.
#include "scenes/duel_setup.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "services/textures.h"
#include "geometry/face_file.h"
#include "platform/message_box.h"
#include "platform/random.h"

// Builds what the duel scene reads and frees it again. loadDuel first empties duelSetup, then
// loads the textures, takes the face and mesh lists either from prepared or straight from disk,
// copies the texture ids into the faces, arms the pieces and ends with the quadric and the step
// sound. prepareDuelModels can fill prepared beforehand with the part that needs neither texture
// ids nor random draws. The counts tell which slots are live, and a list is released before it is
// filled again.
const Vector3 burstCentre(-4.33, -0.04, 1.32);

namespace {

// What an earlier start-up built goes first, so that a second one rebuilds instead of adding.
void releaseFaces(PlanarFace** faces, int32_t& count) {
    for (int32_t i = 0; i < count; i++) delete faces[i];
    // The slots keep their old pointers; the zeroed count is what stops a second release from
    // deleting them twice.
    count = 0;
}

// pieces holds one body per mesh under the same index, or is null for figures that have none.
// Models read ahead but not yet armed have null piece slots, and deleting null does nothing.
void releaseMeshes(FaceMesh** meshes, int32_t& count, RigidBody** pieces) {
    for (int32_t i = 0; i < count; i++) {
        if (pieces) delete pieces[i];
        delete meshes[i];
    }
    count = 0;
}

void releaseModels(DuelSetupState& d) {
    releaseMeshes(d.burstWallMeshes, d.burstWallMeshCount, d.burstWallPieces);
    releaseMeshes(d.burstDoorMeshes, d.burstDoorMeshCount, d.burstDoorPieces);
    releaseMeshes(d.kingMeshes, d.kingMeshCount, nullptr);
    releaseMeshes(d.wizardMeshes, d.wizardMeshCount, nullptr);
    releaseFaces(d.burstWallFaces, d.burstWallFaceCount);
    releaseFaces(d.burstDoorFaces, d.burstDoorFaceCount);
    releaseFaces(d.wallFaces, d.wallFaceCount);
    releaseFaces(d.floorFaces, d.floorFaceCount);
    releaseFaces(d.kingFaces, d.kingFaceCount);
    releaseFaces(d.wizardFaces, d.wizardFaceCount);
}

void textureFaces(PlanarFace** faces, int32_t count, int32_t texture) {
    for (int32_t i = 0; i < count; i++) faces[i]->texture = texture;
}

// Reads a model file; on failure, after the reader's own boxes, one more naming the file.
void loadModel(const std::string& directory, const char* fileName, PlanarFace** faces,
               int32_t& count, int32_t capacity) {
    // A failed read only adds a box: the other files are still loaded, and prepareDuelModels
    // learns of the failure through its box count.
    if (loadFaceFile((directory + fileName).c_str(), faces, count, capacity) == 0) {
        std::string text = std::string("Error al leer el fichero ") + fileName;
        platformMessageBox(text.c_str(), "Error", MB_OK);
    }
}

// The six model files from directory ("" for the current one), sorted into meshes; the figures
// untextured. Neither the textures of the rest nor the pieces: those are the start-up's own.
void loadModels(DuelSetupState& d, const std::string& directory) {
    loadModel(directory, "muro_exploso.pfc", d.burstWallFaces, d.burstWallFaceCount,
              burstWallFaceCapacity);
    // Grouping works on the face count set by the load just above, so each load must come before
    // its groupFaces.
    groupFaces(d.burstWallMeshes, d.burstWallFaces, d.burstWallFaceCount, d.burstWallMeshCount,
               burstWallMeshCapacity);
    loadModel(directory, "puerta_exploso.pfc", d.burstDoorFaces, d.burstDoorFaceCount,
              burstDoorFaceCapacity);
    groupFaces(d.burstDoorMeshes, d.burstDoorFaces, d.burstDoorFaceCount, d.burstDoorMeshCount,
               burstDoorMeshCapacity);
    loadModel(directory, "muro.pfc", d.wallFaces, d.wallFaceCount, wallFaceCapacity);
    loadModel(directory, "suelo.pfc", d.floorFaces, d.floorFaceCount, floorFaceCapacity);
    loadModel(directory, "rey_brujo.pfc", d.kingFaces, d.kingFaceCount, kingFaceCapacity);
    groupFaces(d.kingMeshes, d.kingFaces, d.kingFaceCount, d.kingMeshCount, kingMeshCapacity);
    loadModel(directory, "gandalf.pfc", d.wizardFaces, d.wizardFaceCount, wizardFaceCapacity);
    groupFaces(d.wizardMeshes, d.wizardFaces, d.wizardFaceCount, d.wizardMeshCount,
               wizardMeshCapacity);
    textureFaces(d.kingFaces, d.kingFaceCount, -1);
    textureFaces(d.wizardFaces, d.wizardFaceCount, -1);
}

// The textures of the corridor and the pieces armed, wall before door, each drawing its value
// from the generator in mesh order.
void finishModels(DuelSetupState& d) {
    // The id is copied into each face, so this has to wait until loadDuel has loaded the textures.
    textureFaces(d.burstWallFaces, d.burstWallFaceCount, static_cast<int32_t>(d.wallTexture));
    textureFaces(d.burstDoorFaces, d.burstDoorFaceCount, static_cast<int32_t>(d.doorTexture));
    textureFaces(d.wallFaces, d.wallFaceCount, static_cast<int32_t>(d.wallTexture));
    textureFaces(d.floorFaces, d.floorFaceCount, static_cast<int32_t>(d.floorTexture));
    // armPiece draws once per piece: with 3 wall meshes and 2 door meshes the wall takes draws 1
    // to 3 and the door 4 and 5. Swapping the loops would change every spin.
    for (int32_t k = 0; k < d.burstWallMeshCount; k++) {
        armPiece(d.burstWallMeshes[k], d.burstWallPieces, k);
    }
    for (int32_t k = 0; k < d.burstDoorMeshCount; k++) {
        armPiece(d.burstDoorMeshes[k], d.burstDoorPieces, k);
    }
}

// Passes ownership slot by slot. The target must be empty, because its slots are overwritten
// without a delete; loadDuel sees to that by calling releaseDuel first. Sharing N makes both
// arrays the same size, so whatever fits the source fits the target.
template <typename T, size_t N>
void moveAll(T* (&from)[N], int32_t& fromCount, T* (&to)[N], int32_t& toCount) {
    for (int32_t i = 0; i < fromCount; i++) {
        to[i] = from[i];
        from[i] = nullptr;
    }
    toCount = fromCount;
    fromCount = 0;
}

// The piece arrays are left out because prepared models are not armed; finishModels fills them in
// the target afterwards.
void moveModels(DuelSetupState& from, DuelSetupState& to) {
    moveAll(from.burstWallFaces, from.burstWallFaceCount, to.burstWallFaces, to.burstWallFaceCount);
    moveAll(from.burstDoorFaces, from.burstDoorFaceCount, to.burstDoorFaces, to.burstDoorFaceCount);
    moveAll(from.wallFaces, from.wallFaceCount, to.wallFaces, to.wallFaceCount);
    moveAll(from.floorFaces, from.floorFaceCount, to.floorFaces, to.floorFaceCount);
    moveAll(from.kingFaces, from.kingFaceCount, to.kingFaces, to.kingFaceCount);
    moveAll(from.wizardFaces, from.wizardFaceCount, to.wizardFaces, to.wizardFaceCount);
    moveAll(from.burstWallMeshes, from.burstWallMeshCount, to.burstWallMeshes, to.burstWallMeshCount);
    moveAll(from.burstDoorMeshes, from.burstDoorMeshCount, to.burstDoorMeshes, to.burstDoorMeshCount);
    moveAll(from.kingMeshes, from.kingMeshCount, to.kingMeshes, to.kingMeshCount);
    moveAll(from.wizardMeshes, from.wizardMeshCount, to.wizardMeshes, to.wizardMeshCount);
}

// Read ahead by prepareDuelModels, waiting for loadDuel to take them.
struct PreparedModels {
    DuelSetupState models;
    // Set after a read that raised no box, and cleared when loadDuel takes the models or they are
    // discarded.
    bool ready = false;
};
PreparedModels prepared;

// The block passes to duelSetup and releaseDuel gives it back with std::free, so it has to come
// from malloc.
int loadStepSound() {
    std::FILE* file = std::fopen("step.wav", "rb");
    if (!file) {
        platformMessageBox("Error al abrir el sonido de pasos", "Error", MB_OK | MB_ICONEXCLAMATION);
        return -1;
    }
    // Stays -1 if the seek fails, and ftell also returns -1 on error; bytes is then null and the
    // memory box is shown.
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    // The seek left the position at the end, where fread would find nothing to read.
    std::rewind(file);
    // An empty file is a sound that plays nothing, as an empty Explode.wav is; malloc(0) may give
    // null, so ask for a byte at least.
    unsigned char* bytes =
        size >= 0 ? static_cast<unsigned char*>(std::malloc(size > 0 ? size : 1)) : nullptr;
    if (!bytes) {
        platformMessageBox("Error al pedir la memoria para el sonido", "Error",
                           MB_OK | MB_ICONEXCLAMATION);
        std::fclose(file);
        return -1;
    }
    size_t read = size > 0 ? std::fread(bytes, 1, static_cast<size_t>(size), file) : 0;
    std::fclose(file);
    duelSetup.stepSound = bytes;
    duelSetup.stepSoundSize = read;  // a short read keeps only what is really there
    return 0;
}

}  // namespace

// Nulling the pointers and zeroing the counts is what allows a repeated call; free accepts a null
// stepSound.
void releaseDuel(DuelSetupState& setup) {
    releaseModels(setup);
    if (setup.duelQuadric)
        gluDeleteQuadric(setup.duelQuadric);  // made in the last window's context
    setup.duelQuadric = nullptr;
    std::free(setup.stepSound);
    setup.stepSound = nullptr;
    setup.stepSoundSize = 0;
}

// Overwrites slot k without deleting what it held, so the old pieces must be released first. The
// launch has speed 7 whatever the distance: a centre at (-4.33, 0.96, 1.32) lies one unit from
// burstCentre along y and gets velocity (0, 7, 0).
void armPiece(FaceMesh* mesh, RigidBody** pieces, int32_t k) {
    mesh->computeCentre();
    Vector3 c = mesh->centre;
    RigidBody* body = new RigidBody(mesh);
    pieces[k] = body;
    body->acceleration = Vector3(0.0, 0.0, -4.9);
    body->startPosition = c;
    body->velocity = (c - burstCentre).normalized() * 7.0;
    // Scales the draw to a factor: 0 gives 0.5 and 32767 gives 1.0.
    double f = (platformRand() * (1.0 / 32767) + 1.0) * 0.5;
    // The spin axis is horizontal and at right angles to the centre's direction from the world
    // origin, not from burstCentre. Pieces farther from the z axis spin faster: a centre at (3, 4,
    // 1) with f = 0.5 gets (20, -15, 0).
    body->angularVelocity = Vector3(c.y, -c.x, 0.0) * 10.0 * f;
}

int loadDuel() {
    releaseDuel(duelSetup);

    // The first failure ends the chain, so one box is shown and later textures are not tried.
    // Models waiting in prepared are left there for the next call.
    if (loadOrComplain(&duelSetup.floorTexture, "suelo.bmp",
                       "No he podido cargar la textura del suelo") != 0 ||
        loadOrComplain(&duelSetup.wallTexture, "stone12.bmp",
                       "No he podido cargar la textura del muro") != 0 ||
        loadOrComplain(&duelSetup.doorTexture, "tablones.bmp",
                       "No he podido cargar la textura de la puerta") != 0 ||
        loadOrComplain(&duelSetup.skyTexture, "sky.bmp",
                       "No he podido cargar la textura del cielo") != 0) {
        return -1;
    }

    if (prepared.ready) {
        // Prepared models serve one start-up; the next loadDuel reads the files unless they are
        // prepared again.
        prepared.ready = false;
        moveModels(prepared.models, duelSetup);
    } else {
        loadModels(duelSetup, "");
    }
    finishModels(duelSetup);

    duelSetup.duelQuadric = gluNewQuadric();
    // A sound failure returns -1 with the models already built; they stay in duelSetup until
    // releaseDuel runs.
    return loadStepSound();
}

void prepareDuelModels(const std::string& directory) {
    // Empties the lists first, since loading over live slots would lose their faces and meshes.
    // prepared has no lock, so this function must have returned before loadDuel or a discard
    // touches it.
    discardPreparedDuelModels();
    int boxes = 0;
    platformCountMessageBoxesOnly(&boxes);
    loadModels(prepared.models, directory);
    platformCountMessageBoxesOnly(nullptr);
    // One box is enough to drop all six models, so loadDuel takes either a complete set or none.
    if (boxes == 0) {
        prepared.ready = true;
    } else {
        releaseModels(prepared.models);
    }
}

void discardPreparedDuelModels() {
    prepared.ready = false;
    releaseModels(prepared.models);
}
