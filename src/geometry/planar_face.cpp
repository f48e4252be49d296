/*
 * Keeps the corners of a polygon in two parallel arrays of owned pointers, one for positions and
 * one for texture coordinates. setVertexCount must come first, since it creates the empty slots;
 * setVertex fills them, setTexCoord then changes a filled one, and validate checks the finished
 * face. The initialised flag is set once both arrays exist and guards these steps. Failures are
 * shown through reportError and returned as -1, except that setVertex before setVertexCount
 * returns -1 silently.
 */
#include "geometry/planar_face.h"

#include <new>

#include "geometry/report_error.h"

// A colour that was never given fails validate, so a block without COLOR is reported.
PlanarFace::PlanarFace()
    : groupId(-1), blue(-1), green(-1), red(-1), alpha(-1), texture(-1), vertexCount(0),
      vertices(nullptr), texCoords(nullptr), initialised(false) {}

PlanarFace::~PlanarFace() {
    if (initialised) clear();
}

// Works on a face without arrays too: vertexCount is then 0 and deleting null does nothing.
// Resetting the pointers, count and flag lets setVertexCount start again and keeps a later release
// from deleting twice.
void PlanarFace::releaseVertices() {
    for (int32_t i = 0; i < vertexCount; i++) {
        if (vertices) delete vertices[i];
        if (texCoords) delete texCoords[i];
    }
    delete[] vertices;
    delete[] texCoords;
    vertices = nullptr;
    texCoords = nullptr;
    vertexCount = 0;
    initialised = false;
}

int PlanarFace::setVertexCount(int32_t n) {
    // A refused count returns before anything is released, so the corners already there survive
    // it.
    if (n < 3 || n > maxVertexCount) {
        reportError("Número de vértices no válido");
        return -1;
    }
    // A second count replaces the first one's slots instead of leaking them.
    if (initialised) releaseVertices();
    // The trailing () sets every slot to null, which setVertex, validate and draw read as a corner
    // not yet given.
    vertices = new (std::nothrow) Vector3*[n]();
    texCoords = new (std::nothrow) Vector3*[n]();
    if (!vertices || !texCoords) {
        delete[] vertices;
        delete[] texCoords;
        vertices = nullptr;
        texCoords = nullptr;
        reportError("Error al pedir la memoria para los vértices");
        return -1;
    }
    vertexCount = n;
    initialised = true;
    return 0;
}

int PlanarFace::setVertex(double x, double y, double z, int32_t index) {
    if (!initialised) return -1;
    int32_t slot = index;
    // With 4 slots of which 0 and 1 are filled, index -1 lands in slot 2; once all are filled, it
    // is an error.
    if (slot < 0 || slot >= vertexCount) {
        slot = -1;
        for (int32_t i = 0; i < vertexCount; i++) {
            if (!vertices[i]) {
                slot = i;
                break;
            }
        }
        if (slot < 0) {
            reportError("Error en la asignación del vértice");
            return -1;
        }
    }
    // A filled slot is overwritten in place, so its address and its texture coordinates stay as
    // they were.
    if (vertices[slot]) {
        vertices[slot]->x = x;
        vertices[slot]->y = y;
        vertices[slot]->z = z;
        return 0;
    }
    vertices[slot] = new (std::nothrow) Vector3(x, y, z);
    if (!vertices[slot]) {
        reportError("Error al pedir la memoria para los vértices");
        return -1;
    }
    // A corner and its texture coordinates exist together or not at all: draw checks only
    // vertices[i] before it reads texCoords[i]. If the second allocation fails, the new corner is
    // therefore withdrawn.
    if (!texCoords[slot]) texCoords[slot] = new (std::nothrow) Vector3(0.0, 0.0, 0.0);
    if (!texCoords[slot]) {
        delete vertices[slot];
        vertices[slot] = nullptr;
        reportError("Error al pedir la memoria para los vértices");
        return -1;
    }
    return 0;
}

int PlanarFace::setTexCoord(double s, double t, double r, int32_t index) {
    if (!initialised || index < 0 || index >= vertexCount) {
        reportError("Ese número de vértice no existe");
        return -1;
    }
    if (!vertices[index] || !texCoords[index]) {
        reportError("El vértice aún no está creado");
        return -1;
    }
    texCoords[index]->x = s;
    texCoords[index]->y = t;
    texCoords[index]->z = r;
    return 0;
}

int PlanarFace::validate() {
    if (!initialised) {
        reportError("La cara no está inicializada");
        return -1;
    }
    const int32_t channels[4] = {red, blue, green, alpha};
    for (int32_t channel : channels) {
        if (channel < 0 || channel > 255) {
            reportError("Error en la definición del color");
            return -1;
        }
    }
    for (int32_t i = 0; i < vertexCount; i++) {
        if (!vertices[i]) {
            reportError("Error en la definición de los vértices");
            return -1;
        }
    }
    // The normal starts as (0, 0, 0), so this catches one that was never set; its length is not
    // checked.
    if (normal.x == 0.0 && normal.y == 0.0 && normal.z == 0.0) {
        reportError("Error en la definición de la normal");
        return -1;
    }
    return 0;
}

int PlanarFace::clear() {
    // Colour, texture and normal keep their values; only the corners and the group are reset.
    releaseVertices();
    groupId = -1;
    return 0;
}
