// Planar-face model files (".pfc"): reading the faces, and sorting them into meshes by group.
#pragma once

#include <cstddef>
#include <cstdint>

#include "geometry/face_mesh.h"
#include "geometry/planar_face.h"

enum : int32_t {
    faceTableSize = 10000,   // faces per file
    maxFaceGroups = 500,     // distinct group numbers per groupFaces call
};

// Staging area filled from index 0 by every readFaceFile; the faces belong to the caller.
extern PlanarFace* faceTable[faceTableSize];

// Number of faces read into faceTable, 0 when the file cannot be opened.
int readFaceFile(const char* fileName);
// The same from a file's text held in memory; fileName only names it in messages.
int readFaceText(const char* bytes, std::size_t size, const char* fileName);
// 1 with count faces copied into faces (room for capacity), or 0 after a message. Faces beyond
// capacity are deleted, with a message.
int loadFaceFile(const char* fileName, PlanarFace** faces, int32_t& count, int32_t capacity);
// Appends one new mesh per distinct groupId, in the order of each group's first face, at
// meshes[meshCount] and on; at most meshCapacity entries in all. Returns the meshes created.
int groupFaces(FaceMesh** meshes, PlanarFace** faces, int32_t faceCount, int32_t& meshCount,
               int32_t meshCapacity);
