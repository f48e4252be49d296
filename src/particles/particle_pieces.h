// A particle piece: body, its mesh, the mesh's single face.
#pragma once

#include "geometry/rigid_body.h"

// A body moving a new mesh that owns a new 4-corner face, or nullptr when memory ran out.
RigidBody* makeQuadPiece();
// Deletes the body, its mesh and the mesh's face; null is harmless.
void releasePiece(RigidBody* piece);
