#include <new>

#include "geometry/face_file.h"
#include "platform/message_box.h"

int groupFaces(FaceMesh** meshes, PlanarFace** faces, int32_t faceCount, int32_t& meshCount,
               int32_t meshCapacity) {
    int32_t groupNumbers[maxFaceGroups];
    int32_t groupMeshes[maxFaceGroups];
    int32_t groupCount = 0;
    bool limitReported = false;

    for (int32_t i = 0; i < faceCount; i++) {
        PlanarFace* face = faces[i];
        if (!face) continue;
        int32_t found = -1;
        for (int32_t g = 0; g < groupCount; g++) {
            if (groupNumbers[g] == face->groupId) {
                found = g;
                break;
            }
        }
        if (found >= 0) {
            meshes[groupMeshes[found]]->addFace(face);
            continue;
        }
        // A face of a group beyond the limits stays out of every mesh (it still belongs to the
        // caller), instead of being written past the end of the tables.
        FaceMesh* mesh = nullptr;
        if (groupCount < maxFaceGroups && meshCount < meshCapacity) {
            mesh = new (std::nothrow) FaceMesh();
        }
        if (!mesh) {
            if (!limitReported) {
                platformMessageBox("Demasiados grupos de caras: las caras que no caben se quedan fuera",
                                   "Error", MB_OK);
            }
            limitReported = true;
            continue;
        }
        groupNumbers[groupCount] = face->groupId;
        groupMeshes[groupCount] = meshCount;
        groupCount++;
        meshes[meshCount] = mesh;
        meshCount++;
        mesh->addFace(face);
    }
    return groupCount;
}
