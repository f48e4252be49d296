/*
 * Turns mesh text into a ready elastic body: parsed corners become point masses and triangles,
 * then springs are built over them. Positions must be in place before the faces, which copy them,
 * and both before the links, whose rest lengths are measured from them. A failed read, parse or
 * allocation leaves the body released and gives -1.
 */
#include "ebody/elastic_loader.h"

#include <string>

#include "ebody/mesh_file.h"
#include "geometry/text_scanner.h"
#include "platform/message_box.h"

namespace {

int refuse(EBody& body) {
    body.release();
    platformMessageBox("No he podido cargar el fichero que define el cuerpo elástico",
                       "ESTO ES UNA MIERDA...", MB_OK | MB_ICONEXCLAMATION);
    return -1;
}

}  // namespace

// The whole file is read and checked before the body is touched, so a broken one is never read
// out of bounds.
int buildElasticBody(EBody& body, const char* bytes, std::size_t size, double scale, bool windOutward,
                     uint32_t texture) {
    MeshFile mesh;
    if (readMeshText(bytes, size, mesh) != 0) return refuse(body);

    body.centre.position = Vector3();
    body.centre.velocity = Vector3();
    body.centre.force = Vector3();
    body.centre.mass = 1.0;
    // Both casts fit: readMeshText caps the counts at 65536 and 131072.
    int32_t vertexCount = static_cast<int32_t>(mesh.vertices.size());
    int32_t faceCount = static_cast<int32_t>(mesh.corners.size() / 3);
    if (body.allocate(vertexCount, faceCount) != 0) {
        body.release();
        return -1;
    }

    for (int32_t i = 0; i < vertexCount; i++) {
        EBodyVertex& v = body.bodyVertices[i];
        const Vector3& p = mesh.vertices[i];
        v.position = Vector3(p.x * scale, p.y * scale, p.z * scale);
        v.velocity = Vector3();
        v.force = Vector3();
        v.mass = 1.0;
    }

    for (int32_t j = 0; j < faceCount; j++) {
        int32_t a = mesh.corners[3 * j];
        int32_t b = mesh.corners[3 * j + 1];
        int32_t c = mesh.corners[3 * j + 2];
        // The normal is compared with the direction from the origin, so this suits a mesh that
        // surrounds it. With a=(1,0,0), b=(0,0,1), c=(0,1,0) the normal is (-1,-1,-1), its dot
        // with a is -1, and b and c trade places.
        if (windOutward) {
            const Vector3& pa = body.bodyVertices[a].position;
            Vector3 n = (body.bodyVertices[b].position - pa).cross(body.bodyVertices[c].position - pa);
            if (n.dot(pa) < 0.0) {
                int32_t swap = b;
                b = c;
                c = swap;
            }
        }
        EBodyFace* face = body.bodyFaces[j];
        if (face->setElasticCount(3) != 0) {
            body.release();
            return -1;
        }
        face->assignVertex(&body.bodyVertices[a], 0);
        face->assignVertex(&body.bodyVertices[b], 1);
        face->assignVertex(&body.bodyVertices[c], 2);
        face->texture = static_cast<int32_t>(texture);
        face->red = 255;
        face->green = 255;
        face->blue = 255;
        face->alpha = 255;
        face->syncCorners();
        // The face goes into the first slot holding -1; when none is left, the loop ends without
        // recording it.
        for (int32_t vertex : {a, b, c}) {
            int32_t* list = body.faceLists[vertex];
            for (int32_t k = 0; k < faceListLength; k++) {
                if (list[k] == -1) {
                    list[k] = j;
                    break;
                }
            }
        }
    }

    // Centre stiffness grows with distance along x: at x = 2 it is 5.0 * (0.3 * 2 + 1) = 8. This
    // call also re-seeds the random generator.
    body.buildLinks(0.001, 0.1, 5.0, 0.1);
    body.computeVertexNormals();
    return 0;
}

int loadElasticBody(EBody& body, const char* fileName, double scale, bool windOutward,
                    uint32_t texture) {
    std::string text;
    if (!readTextFile(fileName, &text)) return refuse(body);
    return buildElasticBody(body, text.data(), text.size(), scale, windOutward, texture);
}
