/*
 * Ties the corners of a planar face to point masses held elsewhere. setElasticCount sizes both the
 * corner table and the pointer table, assignVertex fills them together, and syncCorners then
 * copies the current positions across after the masses have moved.
 */
#include "ebody/ebody_face.h"

#include <new>

#include "geometry/report_error.h"

EBodyFace::EBodyFace() : elasticCount(0), elastic(nullptr), elasticReady(false) {}

EBodyFace::~EBodyFace() {
    if (elasticReady) {
        delete[] elastic;
        elastic = nullptr;
        elasticCount = 0;
        elasticReady = false;
    }
}

int EBodyFace::setElasticCount(int32_t n) {
    if (setVertexCount(n) != 0) return -1;
    // A second count replaces the first one's pointers instead of leaking them.
    delete[] elastic;
    elastic = nullptr;
    elasticReady = false;
    elasticCount = n;
    elastic = new (std::nothrow) EBodyVertex*[n]();
    if (!elastic) {
        elasticCount = 0;
        reportError("Error al pedir la memoria para los punteros a los vértices elásticos");
        return -1;
    }
    elasticReady = true;
    return 0;
}

int EBodyFace::assignVertex(EBodyVertex* vertex, int32_t index) {
    if (!elasticReady) return -1;
    // With three corners and 0 and 1 taken, index -1 gives corner 2; once all three are taken it
    // fails. An index in range replaces whatever that corner held.
    int32_t corner = index;
    if (corner < 0 || corner >= elasticCount) {
        corner = -1;
        for (int32_t i = 0; i < elasticCount; i++) {
            if (!elastic[i]) {
                corner = i;
                break;
            }
        }
        if (corner < 0) {
            reportError("Error en la asignación del vértice");
            return -1;
        }
    }
    const Vector3& p = vertex->position;
    if (setVertex(p.x, p.y, p.z, corner) != 0) return -1;
    // Stored only after the base face has accepted the position, so a failure leaves the old
    // pointer in place.
    elastic[corner] = vertex;
    return corner;
}

int EBodyFace::syncCorners() {
    for (int32_t i = 0; i < elasticCount && i < vertexCount; i++) {
        if (elastic[i] && vertices[i]) *vertices[i] = elastic[i]->position;
    }
    if (vertexCount >= 3 && vertices[0] && vertices[1] && vertices[2]) {
        // Corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1): the corner order decides which way the
        // face looks.
        normal = (*vertices[1] - *vertices[0]).cross(*vertices[2] - *vertices[0]).normalized();
    }
    return 0;
}
