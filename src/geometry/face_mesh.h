// A group of faces that moves as one solid about its centre.
#pragma once

#include <cstdint>

#include "geometry/planar_face.h"
#include "math/vector3.h"

class FaceMesh {
public:
    FaceMesh();
    FaceMesh(const FaceMesh&) = delete;  // owns what its pointers point at
    FaceMesh& operator=(const FaceMesh&) = delete;
    virtual ~FaceMesh();

    // 1 on success, 0 on failure (the face is then not added).
    int addFace(PlanarFace* face);
    // The mean of the distinct corner points.
    void computeCentre();
    void translate(Vector3 d);
    // Turns about the line through centre along axis; centre stays.
    void rotate(double angle, Vector3 axis);
    // Moves without turning, the centre travelling by angle about the line through point along axis.
    void revolveAbout(double angle, Vector3 axis, Vector3 point);

    bool ownsFaces;
    Vector3 centre;
    PlanarFace** faces;
    int32_t faceCount;
};
