// One flat polygon with colour, optional texture, a face normal and per-vertex texture coordinates.
#pragma once

#include <cstdint>

#include "geometry/text_scanner.h"
#include "math/vector3.h"

class PlanarFace {
public:
    // More corners than this are refused like too few: no file of ours comes near it, and an
    // absurd count from a broken file must not reserve gigabytes.
    static const int32_t maxVertexCount = 4096;

    PlanarFace();
    PlanarFace(const PlanarFace&) = delete;  // owns what its pointers point at
    PlanarFace& operator=(const PlanarFace&) = delete;
    virtual ~PlanarFace();

    int setVertexCount(int32_t n);
    // index outside 0 .. vertexCount - 1 picks the first empty slot.
    int setVertex(double x, double y, double z, int32_t index);
    int setTexCoord(double s, double t, double r, int32_t index);
    int validate();
    int clear();
    int draw();
    // Reads the keyword entries of one block of a model file; the word that ends it is left unread.
    int readBlock(TextScanner& text);

    int32_t groupId;
    Vector3 normal;
    // Stored blue first; every interface takes red, green, blue, alpha.
    int32_t blue;
    int32_t green;
    int32_t red;
    int32_t alpha;
    int32_t texture;
    int32_t vertexCount;
    Vector3** vertices;
    Vector3** texCoords;
    bool initialised;

private:
    void releaseVertices();
};
