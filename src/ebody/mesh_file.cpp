#include "ebody/mesh_file.h"

#include <cmath>

int readMeshFile(std::FILE* file, MeshFile& mesh) {
    mesh.vertices.clear();
    mesh.corners.clear();
    int32_t vertexCount = 0;
    int32_t faceCount = 0;
    if (std::fscanf(file, " NVERTEX %d NFACE %d", &vertexCount, &faceCount) != 2) return -1;
    if (vertexCount < 0 || vertexCount > maxMeshVertices) return -1;
    if (faceCount < 0 || faceCount > maxMeshFaces) return -1;

    // Grown line by line: a header that promises more than the file holds reserves nothing.
    for (int32_t i = 0; i < vertexCount; i++) {
        int number = 0;
        double x = 0.0, y = 0.0, z = 0.0;
        if (std::fscanf(file, " Vertex %d X %lf Y %lf Z %lf", &number, &x, &y, &z) != 4) return -1;
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return -1;
        mesh.vertices.push_back(Vector3(x, y, z));
    }
    for (int32_t j = 0; j < faceCount; j++) {
        int number = 0;
        int32_t a = 0, b = 0, c = 0;
        if (std::fscanf(file, " TRIFACE %d V1 %d V2 %d V3 %d", &number, &a, &b, &c) != 4) return -1;
        for (int32_t index : {a, b, c}) {
            if (index < 0 || index >= vertexCount) return -1;
        }
        mesh.corners.push_back(a);
        mesh.corners.push_back(b);
        mesh.corners.push_back(c);
    }
    return 0;
}
