/*
 * Creates, hands over and frees the tables of an elastic body. allocate builds vertices, then
 * faces, then a face list per vertex, and sets ready only once all of them exist. release can undo
 * a build stopped at any point, because the counts and null pointers tell it how far the build
 * got; allocate, adopt and the destructor all rely on it.
 */
#include <new>

#include "ebody/ebody.h"
#include "platform/message_box.h"

namespace {

int allocationFailed(const char* message) {
    platformMessageBox(message, "PINDOWS ES UNA MIERDA", MB_OK);
    return -1;
}

}  // namespace

EBody::EBody()
    : edgeLinkCount(0), links(nullptr), bodyVertices(nullptr), bodyFaces(nullptr),
      faceLists(nullptr), linkCount(0), bodyVertexCount(0), bodyFaceCount(0), ready(false) {}

EBody::~EBody() { release(); }

// The two counts are cleared only after the loops that need them to free each face and each face
// list. Calling it on an empty body does nothing harmful, since every pointer is then null.
void EBody::release() {
    delete[] links;
    links = nullptr;
    linkCount = 0;
    edgeLinkCount = 0;
    if (bodyFaces) {
        for (int32_t j = 0; j < bodyFaceCount; j++) delete bodyFaces[j];
    }
    delete[] bodyFaces;
    bodyFaces = nullptr;
    bodyFaceCount = 0;
    if (faceLists) {
        for (int32_t i = 0; i < bodyVertexCount; i++) delete[] faceLists[i];
    }
    delete[] faceLists;
    faceLists = nullptr;
    delete[] bodyVertices;
    bodyVertices = nullptr;
    bodyVertexCount = 0;
    ready = false;
}

void EBody::adopt(EBody& other) {
    if (&other == this) return;
    release();
    edgeLinkCount = other.edgeLinkCount;
    links = other.links;
    bodyVertices = other.bodyVertices;
    bodyFaces = other.bodyFaces;
    faceLists = other.faceLists;
    centre = other.centre;
    linkCount = other.linkCount;
    bodyVertexCount = other.bodyVertexCount;
    bodyFaceCount = other.bodyFaceCount;
    ready = other.ready;
    // The centre is a member, not a table, so its address differs between bodies. Links that ended
    // at other's centre would otherwise still point into other.
    for (int32_t m = 0; m < linkCount; m++) {
        if (links[m].b == &other.centre) links[m].b = &centre;
    }
    // The tables now belong to this body; with the pointers nulled first, the release below resets
    // only the counts and ready.
    other.links = nullptr;
    other.bodyVertices = nullptr;
    other.bodyFaces = nullptr;
    other.faceLists = nullptr;
    other.release();
    other.centre = EBodyVertex();
}

// Each failure keeps what was already made; release() takes it back.
int EBody::allocate(int32_t vertexCount, int32_t faceCount) {
    release();
    if (vertexCount < 0) return allocationFailed("Error al pedir la memoria para los vértices del cuerpo elástico");
    bodyVertices = new (std::nothrow) EBodyVertex[vertexCount];
    if (!bodyVertices) {
        return allocationFailed("Error al pedir la memoria para los vértices del cuerpo elástico");
    }
    bodyVertexCount = vertexCount;

    if (faceCount < 0) return allocationFailed("Error al pedir la memoria para las caras del cuerpo elástico");
    bodyFaces = new (std::nothrow) EBodyFace*[faceCount]();
    if (!bodyFaces) return allocationFailed("Error al pedir la memoria para las caras del cuerpo elástico");
    for (int32_t j = 0; j < faceCount; j++) {
        bodyFaces[j] = new (std::nothrow) EBodyFace();
        if (!bodyFaces[j]) {
            // Only faces 0 to j - 1 exist: a failure at j = 5 leaves a count of 5, and release
            // deletes faces 0 to 4.
            bodyFaceCount = j;
            return allocationFailed("Error al pedir la memoria para las caras del cuerpo elástico");
        }
    }
    bodyFaceCount = faceCount;

    // Zeroed, so that after a failure partway release meets null for the lists not yet made.
    faceLists = new (std::nothrow) int32_t*[vertexCount]();
    if (!faceLists) {
        return allocationFailed(
            "Error al pedir la memoria para la matriz de control de vértices del cuerpo elástico");
    }
    for (int32_t i = 0; i < vertexCount; i++) {
        faceLists[i] = new (std::nothrow) int32_t[faceListLength];
        if (!faceLists[i]) {
            return allocationFailed(
                "Error al pedir la memoria para la matriz de control de vértices del cuerpo elástico");
        }
        // -1 marks a free entry, as 0 is a valid index.
        for (int32_t k = 0; k < faceListLength; k++) faceLists[i][k] = -1;
    }
    ready = true;
    return 0;
}
