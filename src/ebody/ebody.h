// The elastic body: a closed triangle mesh of point masses held to a fixed centre by springs.
#pragma once

#include <cstdint>

#include "ebody/ebody_face.h"
#include "ebody/ebody_records.h"

// Entries of a vertex's face list; a vertex in more faces records only its first ten.
enum : int32_t { faceListLength = 10 };

class EBody {
public:
    EBody();
    EBody(const EBody&) = delete;  // owns its tables
    EBody& operator=(const EBody&) = delete;
    virtual ~EBody();

    int allocate(int32_t vertexCount, int32_t faceCount);
    int buildLinks(double edgeStiffness, double edgeDamping, double centreStiffness,
                   double centreDamping);
    int computeVertexNormals();
    void step(double dt);
    // Releases every table and returns to the empty body; a second start-up builds anew.
    void release();
    // Takes over other's tables and centre, its centre links now ending here; other is left empty.
    void adopt(EBody& other);

    int32_t edgeLinkCount;
    EBodyLink* links;
    EBodyVertex* bodyVertices;
    EBodyFace** bodyFaces;
    int32_t** faceLists;
    EBodyVertex centre;
    int32_t linkCount;
    int32_t bodyVertexCount;
    int32_t bodyFaceCount;
    bool ready;
};

extern EBody& ellipsoidBody;  // kept by the conductor, which resets it
extern EBody& pibaBody;       // kept by the conductor, which resets it
