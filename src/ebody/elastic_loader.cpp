/*
 * Turns mesh text into elastic bodies and supplies the scene's two, either loaded on demand or
 * taken from a pair built ahead. Text is parsed into a MeshFile, then vertices, faces and
 * per-vertex face lists are filled, and links come last because their rest lengths are measured
 * from the finished positions. The pair built ahead waits in a shared holder whose ready flag is
 * set only when both loads succeeded without a message box. Taking the pair clears the flag, so a
 * later load reads the files again.
 */
#include "ebody/elastic_loader.h"

#include <string>

#include "services/textures.h"
#include "ebody/mesh_file.h"
#include "geometry/text_scanner.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/random.h"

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
        if (windOutward) {
            const Vector3& pa = body.bodyVertices[a].position;
            // The origin stands for the inside, so a normal with a negative dot product against a
            // corner points inward and two corners are exchanged. With a = (1,0,0), b = (0,0,1), c
            // = (0,1,0), n is (-1,-1,-1) and the dot product is -1, so b and c swap. This suits
            // only shapes that surround the origin.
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
        for (int32_t vertex : {a, b, c}) {
            int32_t* list = body.faceLists[vertex];
            // The face goes into the first entry still at -1, so a list fills from the front
            // without gaps. computeVertexNormals depends on that, since it stops at the first
            // negative entry.
            for (int32_t k = 0; k < faceListLength; k++) {
                if (list[k] == -1) {
                    list[k] = j;
                    break;
                }
            }
        }
    }

    // Needs positions and corners in place. With these values a centre link's stiffness grows with
    // |x|: at x = -2 it is 5.0 * (0.3 * 2 + 1.0) = 8.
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

namespace {

// The files are named relative to directory ("" for the current one).
int loadBodies(EBody& ellipsoid, EBody& piba, const std::string& directory, uint32_t chrome,
               uint32_t golden) {
    if (loadElasticBody(ellipsoid, (directory + "elipsoide.fac").c_str(), 0.02, true, chrome) != 0) {
        return -1;
    }
    // From the first step on the ellipsoid swells or shrinks toward a sphere of radius 1.2.
    for (int32_t m = ellipsoid.edgeLinkCount; m < ellipsoid.linkCount; m++) {
        // Centre links are stored after the edge links, so starting at edgeLinkCount leaves the
        // measured edge lengths alone.
        ellipsoid.links[m].restLength = 1.2;
    }
    return loadElasticBody(piba, (directory + "piba.fac").c_str(), 0.1, false, golden);
}

// Built ahead by prepareElasticBodies, waiting for the start-up to take them.
struct PreparedBodies {
    EBody ellipsoid;
    EBody piba;
    bool ready = false;
};
// No lock guards this, so the preparing thread must have finished before loadElasticBodies or
// discardPreparedElasticBodies runs elsewhere.
PreparedBodies prepared;

void texture(EBody& body, uint32_t name) {
    for (int32_t j = 0; j < body.bodyFaceCount; j++) {
        body.bodyFaces[j]->texture = static_cast<int32_t>(name);
    }
}

}  // namespace

int loadElasticBodies() {
    if (!prepared.ready) {
        return loadBodies(ellipsoidBody, pibaBody, "", startupTextures.chromeTexture,
                          startupTextures.goldenTexture);
    }
    // Cleared before the bodies are handed over, so one prepared pair is taken only once.
    prepared.ready = false;
    ellipsoidBody.adopt(prepared.ellipsoid);
    pibaBody.adopt(prepared.piba);
    texture(ellipsoidBody, startupTextures.chromeTexture);
    texture(pibaBody, startupTextures.goldenTexture);
    // The generator as building the links leaves it.
    platformSrand(static_cast<unsigned int>(platformCalendarTime()));
    return 0;
}

void prepareElasticBodies(const std::string& directory) {
    discardPreparedElasticBodies();
    int boxes = 0;
    platformCountMessageBoxesOnly(&boxes);
    // The textures are not made yet: loadElasticBodies gives them.
    int result = loadBodies(prepared.ellipsoid, prepared.piba, directory, 0, 0);
    // The counter is a local of this function, so counting has to be switched off before
    // returning.
    platformCountMessageBoxesOnly(nullptr);
    // The box count is tested as well as the result because a failure in buildLinks shows a box
    // but does not change what buildElasticBody returns.
    if (result == 0 && boxes == 0) {
        prepared.ready = true;
    } else {
        discardPreparedElasticBodies();
    }
}

void discardPreparedElasticBodies() {
    prepared.ready = false;
    prepared.ellipsoid.release();
    prepared.piba.release();
}
