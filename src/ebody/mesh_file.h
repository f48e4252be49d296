// Triangle-mesh files (".fac"): a header, the vertex lines, then the face lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "math/vector3.h"

// Counts beyond these are taken for a broken file rather than a mesh.
enum : int32_t { maxMeshVertices = 65536, maxMeshFaces = 131072 };

struct MeshFile {
    std::vector<Vector3> vertices;  // in file order, file units
    std::vector<int32_t> corners;   // three vertex indices per face, in file order
};

// Reads a mesh file's text held in memory. 0 when it parsed with sane counts, finite
// coordinates and every index inside 0 .. V - 1; -1 otherwise (and nothing has been reserved
// beyond what the text held).
int readMeshText(const char* bytes, std::size_t size, MeshFile& mesh);
