// loadDuel: the duel's textures, model files, armed pieces, sky quadric and step sound.
#include "scenes/duel_setup.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "services/textures.h"
#include "geometry/face_file.h"
#include "platform/message_box.h"
#include "platform/random.h"

const Vector3 burstCentre(-4.33, -0.04, 1.32);

namespace {

const char* const textureCaption = "ESTO ES UNA MIERDA...";

int loadOrComplain(uint32_t* texture, const char* fileName, const char* message) {
    *texture = loadTexture(fileName);
    if (*texture != 0) return 0;
    platformMessageBox(message, textureCaption, MB_OK | MB_ICONEXCLAMATION);
    return -1;
}

// What an earlier start-up built goes first, so that a second one rebuilds instead of adding.
void releaseFaces(PlanarFace** faces, int32_t& count) {
    for (int32_t i = 0; i < count; i++) delete faces[i];
    count = 0;
}

void releaseMeshes(FaceMesh** meshes, int32_t& count, RigidBody** pieces) {
    for (int32_t i = 0; i < count; i++) {
        if (pieces) delete pieces[i];
        delete meshes[i];
    }
    count = 0;
}

// Reads a model file; on failure, after the reader's own boxes, one more naming the file. The
// faces all get the given texture.
void loadModel(const char* fileName, PlanarFace** faces, int32_t& count, int32_t capacity,
               int32_t texture) {
    if (loadFaceFile(fileName, faces, count, capacity) == 0) {
        std::string text = std::string("Error al leer el fichero ") + fileName;
        platformMessageBox(text.c_str(), "Error", MB_OK);
    }
    for (int32_t i = 0; i < count; i++) faces[i]->texture = texture;
}

void loadPieces(const char* fileName, PlanarFace** faces, int32_t& faceCount, int32_t faceCapacity,
                FaceMesh** meshes, int32_t& meshCount, int32_t meshCapacity, RigidBody** pieces,
                uint32_t texture) {
    loadModel(fileName, faces, faceCount, faceCapacity, static_cast<int32_t>(texture));
    groupFaces(meshes, faces, faceCount, meshCount, meshCapacity);
    for (int32_t k = 0; k < meshCount; k++) armPiece(meshes[k], pieces, k);
}

int loadStepSound() {
    std::FILE* file = std::fopen("step.wav", "rb");
    if (!file) {
        platformMessageBox("Error al abrir el sonido de pasos", "Error", MB_OK | MB_ICONEXCLAMATION);
        return -1;
    }
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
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

void releaseDuel() {
    releaseMeshes(duelSetup.burstWallMeshes, duelSetup.burstWallMeshCount,
                  duelSetup.burstWallPieces);
    releaseMeshes(duelSetup.burstDoorMeshes, duelSetup.burstDoorMeshCount,
                  duelSetup.burstDoorPieces);
    releaseMeshes(duelSetup.kingMeshes, duelSetup.kingMeshCount, nullptr);
    releaseMeshes(duelSetup.wizardMeshes, duelSetup.wizardMeshCount, nullptr);
    releaseFaces(duelSetup.burstWallFaces, duelSetup.burstWallFaceCount);
    releaseFaces(duelSetup.burstDoorFaces, duelSetup.burstDoorFaceCount);
    releaseFaces(duelSetup.wallFaces, duelSetup.wallFaceCount);
    releaseFaces(duelSetup.floorFaces, duelSetup.floorFaceCount);
    releaseFaces(duelSetup.kingFaces, duelSetup.kingFaceCount);
    releaseFaces(duelSetup.wizardFaces, duelSetup.wizardFaceCount);
    if (duelSetup.duelQuadric)
        gluDeleteQuadric(duelSetup.duelQuadric);  // made in the last window's context
    duelSetup.duelQuadric = nullptr;
    std::free(duelSetup.stepSound);
    duelSetup.stepSound = nullptr;
    duelSetup.stepSoundSize = 0;
}

void armPiece(FaceMesh* mesh, RigidBody** pieces, int32_t k) {
    mesh->computeCentre();
    Vector3 c = mesh->centre;
    RigidBody* body = new RigidBody(mesh);
    pieces[k] = body;
    body->acceleration = Vector3(0.0, 0.0, -4.9);
    body->startPosition = c;
    body->velocity = (c - burstCentre).normalized() * 7.0;
    double f = (platformRand() * (1.0 / 32767) + 1.0) * 0.5;
    body->angularVelocity = Vector3(c.y, -c.x, 0.0) * 10.0 * f;
}

int loadDuel() {
    releaseDuel();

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

    loadPieces("muro_exploso.pfc", duelSetup.burstWallFaces, duelSetup.burstWallFaceCount,
               burstWallFaceCapacity, duelSetup.burstWallMeshes, duelSetup.burstWallMeshCount,
               burstWallMeshCapacity, duelSetup.burstWallPieces, duelSetup.wallTexture);
    loadPieces("puerta_exploso.pfc", duelSetup.burstDoorFaces, duelSetup.burstDoorFaceCount,
               burstDoorFaceCapacity, duelSetup.burstDoorMeshes, duelSetup.burstDoorMeshCount,
               burstDoorMeshCapacity, duelSetup.burstDoorPieces, duelSetup.doorTexture);
    loadModel("muro.pfc", duelSetup.wallFaces, duelSetup.wallFaceCount, wallFaceCapacity,
              static_cast<int32_t>(duelSetup.wallTexture));
    loadModel("suelo.pfc", duelSetup.floorFaces, duelSetup.floorFaceCount, floorFaceCapacity,
              static_cast<int32_t>(duelSetup.floorTexture));
    loadModel("rey_brujo.pfc", duelSetup.kingFaces, duelSetup.kingFaceCount, kingFaceCapacity, -1);
    groupFaces(duelSetup.kingMeshes, duelSetup.kingFaces, duelSetup.kingFaceCount,
               duelSetup.kingMeshCount, kingMeshCapacity);
    loadModel("gandalf.pfc", duelSetup.wizardFaces, duelSetup.wizardFaceCount, wizardFaceCapacity,
              -1);
    groupFaces(duelSetup.wizardMeshes, duelSetup.wizardFaces, duelSetup.wizardFaceCount,
               duelSetup.wizardMeshCount, wizardMeshCapacity);

    duelSetup.duelQuadric = gluNewQuadric();
    return loadStepSound();
}
