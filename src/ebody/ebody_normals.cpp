/*
 * Gives each vertex the normalised sum of its listed faces' normals, stopping at the first entry
 * outside the face range.
 */
#include "ebody/ebody.h"

int EBody::computeVertexNormals() {
    for (int32_t i = 0; i < bodyVertexCount; i++) {
        Vector3 sum;
        for (int32_t k = 0; k < faceListLength; k++) {
            int32_t j = faceLists[i][k];
            if (j < 0 || j >= bodyFaceCount) break;
            sum = sum + bodyFaces[j]->normal;
        }
        bodyVertices[i].normal = sum.normalized();
    }
    return 0;
}
