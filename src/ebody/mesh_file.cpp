#include "ebody/mesh_file.h"

#include <cmath>

#include "geometry/text_scanner.h"

// Each line as its format string reads it: " Vertex %d X %lf Y %lf Z %lf" is the literal
// "Vertex", a number, the literal "X", and so on.
int readMeshText(const char* bytes, std::size_t size, MeshFile& mesh) {
    mesh.vertices.clear();
    mesh.corners.clear();
    TextScanner text(bytes, size);
    int32_t vertexCount = 0;
    int32_t faceCount = 0;
    if (!text.readLiteral("NVERTEX") || !text.readInt(&vertexCount) || !text.readLiteral("NFACE") ||
        !text.readInt(&faceCount)) {
        return -1;
    }
    if (vertexCount < 0 || vertexCount > maxMeshVertices) return -1;
    if (faceCount < 0 || faceCount > maxMeshFaces) return -1;

    // Grown line by line: a header that promises more than the file holds reserves nothing.
    for (int32_t i = 0; i < vertexCount; i++) {
        int32_t number = 0;
        double x = 0.0, y = 0.0, z = 0.0;
        if (!text.readLiteral("Vertex") || !text.readInt(&number) || !text.readLiteral("X") ||
            !text.readDouble(&x) || !text.readLiteral("Y") || !text.readDouble(&y) ||
            !text.readLiteral("Z") || !text.readDouble(&z)) {
            return -1;
        }
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return -1;
        mesh.vertices.push_back(Vector3(x, y, z));
    }
    for (int32_t j = 0; j < faceCount; j++) {
        int32_t number = 0;
        int32_t a = 0, b = 0, c = 0;
        if (!text.readLiteral("TRIFACE") || !text.readInt(&number) || !text.readLiteral("V1") ||
            !text.readInt(&a) || !text.readLiteral("V2") || !text.readInt(&b) ||
            !text.readLiteral("V3") || !text.readInt(&c)) {
            return -1;
        }
        for (int32_t index : {a, b, c}) {
            if (index < 0 || index >= vertexCount) return -1;
        }
        mesh.corners.push_back(a);
        mesh.corners.push_back(b);
        mesh.corners.push_back(c);
    }
    return 0;
}
