/*
 * Holds a growing array of face pointers, averages their distinct corner positions into a centre,
 * and moves corners and centre together. The ownership flag decides whether the destructor deletes
 * the faces or just the array; when it is false, the faces must be freed elsewhere. Null faces and
 * null corners are skipped when measuring and moving.
 */
#include "geometry/face_mesh.h"

#include <cstdlib>
#include <new>

#include "platform/message_box.h"

FaceMesh::FaceMesh() : ownsFaces(false), faces(nullptr), faceCount(0) {}

FaceMesh::~FaceMesh() {
    if (ownsFaces) {
        for (int32_t i = 0; i < faceCount; i++) delete faces[i];
    }
    // The array comes from malloc and realloc, so it must go back through free, not delete[].
    std::free(faces);
}

int FaceMesh::addFace(PlanarFace* face) {
    if (!faces) {
        faces = static_cast<PlanarFace**>(std::malloc(sizeof(PlanarFace*)));
        if (!faces) {
            platformMessageBox("Error. No se ha podido pedir la memoria", "ERROR", MB_OK);
            return 0;
        }
    } else {
        // Kept apart from faces until it is known to be valid: when realloc fails the old array
        // still stands, and the mesh stays as it was.
        void* grown = std::realloc(faces, sizeof(PlanarFace*) * (faceCount + 1));
        if (!grown) {
            platformMessageBox("Error. No se ha podido pedir la memoria para otra cara", "ERROR",
                               MB_OK);
            return 0;
        }
        faces = static_cast<PlanarFace**>(grown);
    }
    faces[faceCount] = face;
    faceCount++;
    return 1;
}

void FaceMesh::computeCentre() {
    int32_t slots = 0;
    for (int32_t i = 0; i < faceCount; i++) {
        if (faces[i]) slots += faces[i]->vertexCount;
    }
    // A mesh without corners keeps its centre rather than dividing by zero.
    if (slots == 0) return;
    // Sized for the worst case, in which no two corners coincide.
    Vector3* distinct = new (std::nothrow) Vector3[slots];
    if (!distinct) {
        platformMessageBox("No he podido pedir la memoria para la matriz de cálculo de vértices",
                           "ERROR", MB_OK);
        return;
    }
    int32_t distinctCount = 0;
    for (int32_t i = 0; i < faceCount; i++) {
        PlanarFace* face = faces[i];
        if (!face) continue;
        for (int32_t j = 0; j < face->vertexCount; j++) {
            if (!face->vertices[j]) continue;
            Vector3 v = *face->vertices[j];
            bool duplicate = false;
            for (int32_t k = 0; k < distinctCount; k++) {
                // Corners closer than 0.00001 count as one point, so shared corners do not pull
                // the centre toward them. Two triangles with a common edge have six corners but
                // four distinct points, and the sum is divided by 4.
                if ((v - distinct[k]).length() < 0.00001) {
                    duplicate = true;
                    break;
                }
            }
            if (!duplicate) distinct[distinctCount++] = v;
        }
    }
    if (distinctCount > 0) {
        Vector3 sum;
        for (int32_t k = 0; k < distinctCount; k++) sum = sum + distinct[k];
        centre = sum * (1.0 / distinctCount);
    }
    delete[] distinct;
}

void FaceMesh::translate(Vector3 d) {
    centre = centre + d;
    for (int32_t i = 0; i < faceCount; i++) {
        PlanarFace* face = faces[i];
        if (!face) continue;
        for (int32_t j = 0; j < face->vertexCount; j++) {
            // Moves the point behind each slot, so two slots pointing at the same Vector3 would
            // shift it twice.
            if (face->vertices[j]) *face->vertices[j] = *face->vertices[j] + d;
        }
    }
}
