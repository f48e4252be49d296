// loadDuel: the duel's textures, model files, armed pieces, sky quadric and step sound.
#include "scenes/duel_setup.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "services/textures.h"
#include "geometry/face_file.h"
#include "platform/message_box.h"
#include "platform/random.h"

uint32_t floorTexture = 0;
uint32_t wallTexture = 0;
uint32_t doorTexture = 0;
uint32_t skyTexture = 0;

PlanarFace* burstWallFaces[burstWallFaceCapacity];
int32_t burstWallFaceCount = 0;
PlanarFace* burstDoorFaces[burstDoorFaceCapacity];
int32_t burstDoorFaceCount = 0;
PlanarFace* wallFaces[wallFaceCapacity];
int32_t wallFaceCount = 0;
PlanarFace* floorFaces[floorFaceCapacity];
int32_t floorFaceCount = 0;
PlanarFace* kingFaces[kingFaceCapacity];
int32_t kingFaceCount = 0;
PlanarFace* wizardFaces[wizardFaceCapacity];
int32_t wizardFaceCount = 0;

FaceMesh* burstWallMeshes[burstWallMeshCapacity];
int32_t burstWallMeshCount = 0;
FaceMesh* burstDoorMeshes[burstDoorMeshCapacity];
int32_t burstDoorMeshCount = 0;
FaceMesh* kingMeshes[kingMeshCapacity];
int32_t kingMeshCount = 0;
FaceMesh* wizardMeshes[wizardMeshCapacity];
int32_t wizardMeshCount = 0;

RigidBody* burstWallPieces[burstWallMeshCapacity];
RigidBody* burstDoorPieces[burstDoorMeshCapacity];

GLUquadric* duelQuadric = nullptr;
unsigned char* stepSound = nullptr;
size_t stepSoundSize = 0;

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

void releaseEarlierDuel() {
    releaseMeshes(burstWallMeshes, burstWallMeshCount, burstWallPieces);
    releaseMeshes(burstDoorMeshes, burstDoorMeshCount, burstDoorPieces);
    releaseMeshes(kingMeshes, kingMeshCount, nullptr);
    releaseMeshes(wizardMeshes, wizardMeshCount, nullptr);
    releaseFaces(burstWallFaces, burstWallFaceCount);
    releaseFaces(burstDoorFaces, burstDoorFaceCount);
    releaseFaces(wallFaces, wallFaceCount);
    releaseFaces(floorFaces, floorFaceCount);
    releaseFaces(kingFaces, kingFaceCount);
    releaseFaces(wizardFaces, wizardFaceCount);
    if (duelQuadric) gluDeleteQuadric(duelQuadric);  // made in the last window's context
    duelQuadric = nullptr;
    std::free(stepSound);
    stepSound = nullptr;
    stepSoundSize = 0;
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
        platformMessageBox("Error al pedir la memoria para el sonido", "Error", MB_OK | MB_ICONEXCLAMATION);
        std::fclose(file);
        return -1;
    }
    size_t read = size > 0 ? std::fread(bytes, 1, static_cast<size_t>(size), file) : 0;
    std::fclose(file);
    stepSound = bytes;
    stepSoundSize = read;  // a short read keeps only what is really there
    return 0;
}

}  // namespace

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
    releaseEarlierDuel();

    if (loadOrComplain(&floorTexture, "suelo.bmp", "No he podido cargar la textura del suelo") != 0 ||
        loadOrComplain(&wallTexture, "stone12.bmp", "No he podido cargar la textura del muro") != 0 ||
        loadOrComplain(&doorTexture, "tablones.bmp", "No he podido cargar la textura de la puerta") != 0 ||
        loadOrComplain(&skyTexture, "sky.bmp", "No he podido cargar la textura del cielo") != 0) {
        return -1;
    }

    loadPieces("muro_exploso.pfc", burstWallFaces, burstWallFaceCount, burstWallFaceCapacity,
               burstWallMeshes, burstWallMeshCount, burstWallMeshCapacity, burstWallPieces,
               wallTexture);
    loadPieces("puerta_exploso.pfc", burstDoorFaces, burstDoorFaceCount, burstDoorFaceCapacity,
               burstDoorMeshes, burstDoorMeshCount, burstDoorMeshCapacity, burstDoorPieces,
               doorTexture);
    loadModel("muro.pfc", wallFaces, wallFaceCount, wallFaceCapacity, static_cast<int32_t>(wallTexture));
    loadModel("suelo.pfc", floorFaces, floorFaceCount, floorFaceCapacity,
              static_cast<int32_t>(floorTexture));
    loadModel("rey_brujo.pfc", kingFaces, kingFaceCount, kingFaceCapacity, -1);
    groupFaces(kingMeshes, kingFaces, kingFaceCount, kingMeshCount, kingMeshCapacity);
    loadModel("gandalf.pfc", wizardFaces, wizardFaceCount, wizardFaceCapacity, -1);
    groupFaces(wizardMeshes, wizardFaces, wizardFaceCount, wizardMeshCount, wizardMeshCapacity);

    duelQuadric = gluNewQuadric();
    return loadStepSound();
}
