// The point masses of an elastic body and the spring-dampers between them.
#pragma once

#include "math/vector3.h"

struct EBodyVertex {
    Vector3 texCoord;  // u in x, v in y; written by the scene before drawing
    Vector3 position;
    Vector3 velocity;
    Vector3 force;     // sum of the forces of the step in progress, over the mass
    Vector3 normal;
    double mass = 1.0;
};

struct EBodyLink {
    EBodyVertex* a = nullptr;
    EBodyVertex* b = nullptr;  // a centre link's b is the body's centre
    double stiffness = 0.0;
    double damping = 0.0;      // applied to each endpoint's own velocity
    double restLength = 0.0;
};
