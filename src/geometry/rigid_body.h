// Motion attached to a mesh; the body's position is its mesh's centre.
#pragma once

#include "geometry/face_mesh.h"
#include "math/vector3.h"

class RigidBody {
public:
    RigidBody() : ownsMesh(false), mesh(nullptr) {}
    explicit RigidBody(FaceMesh* mesh) : ownsMesh(false), mesh(mesh) {}
    RigidBody(const RigidBody&) = delete;
    RigidBody& operator=(const RigidBody&) = delete;
    virtual ~RigidBody() {
        if (ownsMesh && mesh) delete mesh;
    }

    Vector3 acceleration;
    Vector3 nextVelocity;      // scratch: velocity at the end of the step
    Vector3 velocity;
    Vector3 angularVelocity;   // axis times radians per second
    Vector3 stepDisplacement;  // scratch: translation of the step
    Vector3 startPosition;
    Vector3 stepRotation;      // scratch: axis times angle of the step
    bool ownsMesh;
    FaceMesh* mesh;
};
