// A face of an elastic body: a triangle whose corners follow point masses.
#pragma once

#include <cstdint>

#include "ebody/ebody_records.h"
#include "geometry/planar_face.h"

class EBodyFace : public PlanarFace {
public:
    EBodyFace();
    ~EBodyFace() override;

    int setElasticCount(int32_t n);
    // The corner used, or -1. An index outside 0 .. elasticCount - 1 picks the first unassigned one.
    int assignVertex(EBodyVertex* vertex, int32_t index);
    // Corners take their vertices' positions; the normal follows.
    int syncCorners();
    // Smooth-shaded with the vertex normals; texture coordinates across the seam are moved past 1.
    int drawSmooth();

    int32_t elasticCount;
    EBodyVertex** elastic;  // not owned
    bool elasticReady;
};

// drawSmooth inside the run of triangles that beginFaces (geometry/face_batch.h) opened.
void sendSmoothFace(EBodyFace& face);
